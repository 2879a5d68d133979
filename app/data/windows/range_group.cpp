#include "data/windows/range_group.h"

#include "data/logs.h"

namespace bandscope {

RangeGroup::RangeGroup(Form& window, QWidget* parent, const std::string& name, Place place, ListBox* list,
                       ExtremesOf extremesOf)
    : list_(list), extremesOf_(std::move(extremesOf))
{
    const auto addLabel = [&](const char* end, int top) {
        // A little narrower than the boxes, so that the digits line up with theirs.
        return Form::addTo<Label>(parent, "lbl" + name + end,
                                  {place.left, place.top + top, place.width - 60, 225}, "", Qt::AlignRight);
    };
    const auto addBox = [&](const char* end, int top) {
        return Form::addTo<TextBox>(parent, "txt" + name + end,
                                    {place.left, place.top + top, place.width, rowHeight}, "0",
                                    Qt::AlignRight);
    };
    minimumLabel_ = addLabel("Min", 0);
    maximumLabel_ = addLabel("Max", 225);
    minimumBox_ = addBox("Min", minimumBoxTop);
    maximumBox_ = addBox("Max", maximumBoxTop);

    window.onClick(list, [this] { showExtremes(); });
    window.onGotFocus(list, [this] { rememberedEntry_ = list_->selectedIndex(); });
    window.onLostFocus(list, [this] { refresh(); });
}

void RangeGroup::refresh()
{
    if (showExtremes() && list_->selectedIndex() != rememberedEntry_) {
        minimumBox_->setContents(minimumLabel_->caption());
        maximumBox_->setContents(maximumLabel_->caption());
    }
}

void RangeGroup::resetLimits()
{
    rememberedEntry_.reset();
    refresh();
}

bool RangeGroup::showExtremes()
{
    const std::optional<Range> extremes = list_->selectedIndex() ? extremesOf_(entry()) : std::nullopt;
    if (extremes) {
        minimumLabel_->setCaption(valueText(extremes->min));
        maximumLabel_->setCaption(valueText(extremes->max));
    }
    return extremes.has_value();
}

} // namespace bandscope
