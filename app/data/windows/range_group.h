#pragma once

#include "base/range.h"
#include "platform/form.h"

namespace bandscope {

/// The extremes of the channel that is chosen in a list, and the two boxes in which the user limits it.
/// The extremes follow every click. The boxes take them over when the list is left with a new choice, so
/// that limits which were typed survive a look at the other channels.
class RangeGroup {
public:
    /// Of the channel behind an entry of the list, if there is one.
    using ExtremesOf = std::function<std::optional<Range>(std::size_t entry)>;

    /// The group has three parts of one width: the extremes, the minimum box and the maximum box.
    struct Layout {
        int left;
        int top;
        int partWidth;
        /// Otherwise they stand one below the other.
        bool sideBySide = false;
    };

    static constexpr int stackedHeight = 1110;
    /// Between neighbours in a row.
    static constexpr int gap = 120;

    /// The name is the middle of its controls' names: "Left" for txtLeftMin.
    RangeGroup(Form& window, QWidget* parent, const std::string& name, Layout layout, ListBox* list,
               ExtremesOf extremesOf);
    RangeGroup(const RangeGroup&) = delete;
    RangeGroup& operator=(const RangeGroup&) = delete;

    std::size_t entry() const { return list_->selectedIndex().value_or(0); }
    Range limits() const { return {minimumBox_->number(), maximumBox_->number()}; }

    /// Replaces the list's entries, and starts afresh on the first of them.
    void offer(const std::vector<std::string>& entries);
    /// As when the list loses the focus.
    void refresh();
    /// Puts the extremes into the boxes whether or not the choice is new.
    void resetLimits();

private:
    bool showExtremes();

    ListBox* list_;
    ExtremesOf extremesOf_;
    /// The choice when the list last received the focus.
    std::optional<std::size_t> rememberedEntry_;
    Label* minimumLabel_;
    Label* maximumLabel_;
    TextBox* minimumBox_;
    TextBox* maximumBox_;
};

/// A number box behind its caption, which share this width.
TextBox* addCaptionedBox(QWidget* parent, const std::string& name, int left, int top, int width,
                         std::string_view caption, std::string_view contents);

} // namespace bandscope
