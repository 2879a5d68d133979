#pragma once

#include "data/windows/range_group.h"
#include "data/working_set.h"

namespace bandscope {

/// The controls in which a build of the working data is described: a range group for the depth and for
/// each column, and the frequency.
class FilterPanel {
public:
    struct Design {
        const char* frequencyName;
        Twips size;
        RangeGroup::ExtremesOf columnExtremes;
        RangeGroup::ExtremesOf depthExtremes;
        /// A depth list elsewhere in the window. With none, the panel has its own beside the columns'.
        ListBox* depthList = nullptr;
    };

    FilterPanel(Form& window, QWidget* parent, const Design& design);

    RangeGroup& depth() { return *depth_; }
    /// Fills the columns' lists, each of which starts afresh on its first entry.
    void offerColumns(const std::vector<std::string>& entries);
    /// The extremes have changed.
    void refresh();
    RowFilter filter() const;

private:
    void addFoot(Form& window, QWidget* parent, const Design& design);

    std::unique_ptr<RangeGroup> depth_;
    PerColumn<std::unique_ptr<RangeGroup>> columns_;
    TextBox* frequency_;
};

} // namespace bandscope
