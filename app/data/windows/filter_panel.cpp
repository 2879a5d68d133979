/*
 * Lays out a depth range, a range for each column and a frequency box, and reads them back as one
 * RowFilter. The depth range either has its own list beside the columns' or is tied to a list
 * elsewhere in the window. Just one of the constructor and addFoot() creates it, so the other
 * methods can rely on depth_ being set.
 */
#include "data/windows/filter_panel.h"

namespace bandscope {
namespace {

constexpr PerColumn<const char*> columnNames{"Left", "Middle", "Right"};

constexpr int margin = 90;
constexpr int listTop = 300;
constexpr int footHeight = 630;

/// Of each of so many equal cells across the panel.
int cellWidth(Twips panel, int cells)
{
    // The cells and the gaps between them fill the panel inside its margins. One gap is added
    // first because n cells have only n - 1 gaps. At a width of 7575, four cells share 7395 plus a
    // gap, and each then gives up one gap.
    return (panel.width - 2 * margin + RangeGroup::gap) / cells - RangeGroup::gap;
}

} // namespace

FilterPanel::FilterPanel(Form& window, QWidget* parent, const Design& design)
{
    const int width = cellWidth(design.size, design.depthList ? 3 : 4);
    // Measured from the bottom: a height of 3495 less the foot of 630 puts the lower edge of the
    // ranges at 2865.
    const int rangesTop = design.size.height - footHeight - RangeGroup::stackedHeight;
    int left = margin;
    const auto addList = [&](const std::string& name, const std::string& heading, const auto& extremesOf) {
        Form::addTo<Label>(parent, "lblHeading" + name, {left, 60, width, 225}, heading, Qt::AlignHCenter);
        auto* const list =
            Form::addTo<ListBox>(parent, "lst" + name, {left, listTop, width, rangesTop - listTop - 60});
        // Moves left on to the next cell while passing on the old value, so the label and the list
        // must be placed before this.
        const RangeGroup::Layout layout{std::exchange(left, left + width + RangeGroup::gap), rangesTop,
                                        width};
        return std::make_unique<RangeGroup>(window, parent, name, layout, list, extremesOf);
    };
    Form::addTo<Label>(parent, "lblRanges", {margin, rangesTop, 735, 225}, "Ranges:");
    // Added before the columns so that it takes the leftmost cell.
    if (!design.depthList)
        depth_ = addList("Depth", "Depth", design.depthExtremes);
    for (std::size_t column = 0; column < columnCount; ++column) {
        const std::string name = columnNames[column];
        columns_[column] = addList(name, name + " Column", design.columnExtremes);
    }
    addFoot(window, parent, design);
}

/// The frequency, and before it the range of a depth list that stands elsewhere.
void FilterPanel::addFoot(Form& window, QWidget* parent, const Design& design)
{
    const int width = cellWidth(design.size, 4);
    const int top = design.size.height - 480;
    int left = margin;
    if (design.depthList) {
        Form::addTo<Label>(parent, "lblHeadingDepth", {margin, top, 735, 225}, "Depth:");
        depth_ = std::make_unique<RangeGroup>(window, parent, "Depth",
                                              RangeGroup::Layout{margin, top, width, true}, design.depthList,
                                              design.depthExtremes);
        // The depth range takes up the first three of the four cells, which leaves the last one to
        // the frequency. Otherwise the frequency stands in the first.
        left += 3 * (width + RangeGroup::gap);
    }
    frequency_ = addCaptionedBox(parent, design.frequencyName, left, top + 75, width, "Frequency", "1");
}

void FilterPanel::offerColumns(const std::vector<std::string>& entries)
{
    for (const auto& column : columns_)
        column->offer(entries);
}

void FilterPanel::refresh()
{
    depth_->refresh();
    for (const auto& column : columns_)
        column->refresh();
}

RowFilter FilterPanel::filter() const
{
    RowFilter filter{.depths = depth_->limits(), .frequency = frequency_->number()};
    for (std::size_t column = 0; column < columnCount; ++column) {
        filter.channels[column] = columns_[column]->entry();
        filter.ranges[column] = columns_[column]->limits();
    }
    return filter;
}

} // namespace bandscope
