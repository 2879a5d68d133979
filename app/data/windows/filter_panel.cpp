#include "data/windows/filter_panel.h"

#include "base/number_text.h"
#include "model/model.h"
#include "model/shell.h"

namespace bandscope {
namespace {

struct GroupNames {
    const char* name;
    const char* heading;
};

constexpr GroupNames groupNames[] = {
    {"Depth", "Depth"}, {"Left", "Left Column"}, {"Middle", "Middle Column"}, {"Right", "Right Column"}};

constexpr int firstGroupLeft = 930;
constexpr int groupGap = 60;
constexpr int listTop = 300;
constexpr int rangesTop = 1875;
constexpr int frequencyTop = 3060;

void addRowCaptions(QWidget* parent)
{
    const auto addCaption = [parent](const char* name, int top, const char* caption) {
        Form::addTo<Label>(parent, name, {60, top, firstGroupLeft - 75, 225}, caption);
    };
    constexpr int besideBox = 45;
    addCaption("lblRanges", rangesTop, "Ranges:");
    addCaption("lblMinimum", rangesTop + RangeGroup::minimumBoxTop + besideBox, "Minimum");
    addCaption("lblMaximum", rangesTop + RangeGroup::maximumBoxTop + besideBox, "Maximum");
    addCaption("lblFreq", frequencyTop + besideBox, "Frequency");
}

} // namespace

FilterPanel::FilterPanel(Form& window, QWidget* parent, const Design& design)
{
    addRowCaptions(parent);
    int left = firstGroupLeft;
    for (const auto& [name, heading] : groupNames) {
        const bool isDepth = groups_.empty();
        const int width = isDepth ? design.depthWidth : design.columnWidth;
        ListBox* list = isDepth ? design.depthList : nullptr;
        Form::addTo<Label>(parent, std::string("lblHeading") + name,
                           {left, list ? rangesTop - listTop : 60, width, 225}, heading, Qt::AlignHCenter);
        if (!list)
            list = Form::addTo<ListBox>(parent, std::string("lst") + name,
                                        {left, listTop, width, rangesTop - listTop - groupGap});
        groups_.emplace_back(window, parent, name, Place{left, rangesTop, width}, list,
                             isDepth ? design.depthExtremes : design.columnExtremes);
        left += width + groupGap;
    }
    frequency_ = Form::addTo<TextBox>(
        parent, design.frequencyName,
        {firstGroupLeft, frequencyTop, design.depthWidth, RangeGroup::rowHeight}, "1", Qt::AlignRight);
}

RowFilter FilterPanel::filter() const
{
    RowFilter filter{.depths = groups_.front().limits(), .frequency = frequency_->number()};
    for (std::size_t column = 0; column < columnCount; ++column) {
        filter.channels[column] = groups_[1 + column].entry();
        filter.ranges[column] = groups_[1 + column].limits();
    }
    return filter;
}

void showNewWorkingData(Form& buildWindow, WorkingSource source)
{
    const std::size_t rows = model.plot.plotLines();
    shell().showCount(CountBox::workingRows,
                      source == WorkingSource::raw ? std::to_string(rows) : signedNumber(rows));
    shell().setCaption(workingDataCaption(source));
    shell().setupData();
    buildWindow.hide();
    shell().showMainWindow();
    shell().redraw();
    setStatusReady();
}

} // namespace bandscope
