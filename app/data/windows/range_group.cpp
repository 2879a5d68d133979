/*
 * Ties a list of channels to two labels with the chosen channel's extremes and two boxes with the
 * user's limits. A click on the list changes the labels alone. Gaining the focus stores the
 * choice; losing it copies the labels into the boxes if the choice has changed since.
 */
#include "data/windows/range_group.h"

#include "data/logs.h"

namespace bandscope {

namespace {

constexpr int captionWidth = 870;
constexpr int labelHeight = 225;

} // namespace

// The caption takes the first 870 of the width, so the width must be larger: 1500 leaves 630 for
// the box.
TextBox* addCaptionedBox(QWidget* parent, const std::string& name, int left, int top, int width,
                         std::string_view caption, std::string_view contents)
{
    Form::addTo<Label>(parent, name + "Caption", {left, top + 45, captionWidth, labelHeight}, caption);
    return Form::addTo<TextBox>(parent, name, {left + captionWidth, top, width - captionWidth, 300}, contents,
                                Qt::AlignRight);
}

RangeGroup::RangeGroup(Form& window, QWidget* parent, const std::string& name, Layout layout, ListBox* list,
                       ExtremesOf extremesOf)
    : list_(list), extremesOf_(std::move(extremesOf))
{
    const auto [left, top, width, sideBySide] = layout;
    // The digits end where those in the boxes do.
    const Place upper{left + captionWidth, top, width - captionWidth - 60, labelHeight};
    const Place lower{upper.left, top + labelHeight, upper.width, labelHeight};
    minimumLabel_ = Form::addTo<Label>(parent, "lbl" + name + "Min", upper, "", Qt::AlignRight);
    maximumLabel_ = Form::addTo<Label>(parent, "lbl" + name + "Max", lower, "", Qt::AlignRight);

    // Side by side, a part width of 2000 gives a step of 2120, so the boxes start 2120 and 4240 to
    // the right of the labels. Stacked, the step is 0 and the boxes go below the labels, which end
    // at 450.
    const int step = sideBySide ? width + gap : 0;
    minimumBox_ = addCaptionedBox(parent, "txt" + name + "Min", left + step, top + (sideBySide ? 75 : 480),
                                  width, "Minimum", "0");
    maximumBox_ = addCaptionedBox(parent, "txt" + name + "Max", left + 2 * step,
                                  top + (sideBySide ? 75 : 810), width, "Maximum", "0");

    // The handlers hold this pointer, so the group must stay at one address while the list can
    // call them.
    window.onClick(list, [this] { showExtremes(); });
    window.onGotFocus(list, [this] { rememberedEntry_ = list_->selectedIndex(); });
    window.onLostFocus(list, [this] { refresh(); });
}

void RangeGroup::offer(const std::vector<std::string>& entries)
{
    list_->offer(entries);
    resetLimits();
}

void RangeGroup::refresh()
{
    // The labels are brought up to date first, as the boxes copy them. Without extremes the boxes
    // keep their contents.
    if (showExtremes() && list_->selectedIndex() != rememberedEntry_) {
        minimumBox_->setContents(minimumLabel_->caption());
        maximumBox_->setContents(maximumLabel_->caption());
    }
}

void RangeGroup::resetLimits()
{
    // An empty stored choice differs from every selected index, even 0, so the refresh fills the
    // boxes.
    rememberedEntry_.reset();
    refresh();
}

bool RangeGroup::showExtremes()
{
    // The selection is tested first because entry() also gives 0 when nothing is selected.
    const std::optional<Range> extremes = list_->selectedIndex() ? extremesOf_(entry()) : std::nullopt;
    if (extremes) {
        minimumLabel_->setCaption(valueText(extremes->min));
        maximumLabel_->setCaption(valueText(extremes->max));
    }
    return extremes.has_value();
}

} // namespace bandscope
