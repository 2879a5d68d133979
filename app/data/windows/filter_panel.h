#pragma once

#include "data/windows/range_group.h"
#include "data/working_set.h"
#include "model/replace.h"

#include <deque>

namespace bandscope {

/// The controls in which a build of the working data is described: a range group for the depth and for
/// each column, and the frequency.
class FilterPanel {
public:
    struct Design {
        const char* frequencyName;
        int depthWidth;
        int columnWidth;
        RangeGroup::ExtremesOf columnExtremes;
        RangeGroup::ExtremesOf depthExtremes;
        /// A depth list elsewhere in the window. With none, the panel has its own.
        ListBox* depthList = nullptr;
    };

    static constexpr int height = 3420;

    FilterPanel(Form& window, QWidget* parent, const Design& design);

    RangeGroup& depth() { return groups_.front(); }
    auto columns() { return groups_ | std::views::drop(1); }
    RowFilter filter() const;

private:
    /// The depth, then the three columns.
    std::deque<RangeGroup> groups_;
    TextBox* frequency_;
};

/// What follows a build: its window makes way for the main window, which shows the new working data.
void showNewWorkingData(Form& buildWindow, WorkingSource source);

} // namespace bandscope
