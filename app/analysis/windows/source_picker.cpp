/*
 * Builds the controls that choose a data source, a depth column, data columns and a depth range,
 * and hands them over as one Selection. Every change of source goes through choose, which fills
 * both lists and notes the names and the load revision they came from; followModel compares these
 * notes with the model to see whether the lists are out of date. reportInto prepares a text area
 * for the report on such a selection.
 */
#include "analysis/windows/source_picker.h"

#include "model/model.h"
#include "platform/application.h"

namespace bandscope {

SourcePicker::SourcePicker(Form& window, int dataListHeight, WorkingData workingData)
{
    window.add<Label>("Label1", {120, 240, 1215, 240}, "Depth");
    lstDepth_ = window.add<ListBox>("lstDepth", {60, 480, 2295, 645});
    window.add<Label>("Label2", {120, 1320, 1695, 240}, "Data");
    lstData_ = window.add<ListBox>("lstData", {60, 1560, 2295, dataListHeight}, ListBox::ExtendedSelection);

    const auto addOption = [&](const char* name, int top, const char* caption, DataSource source) {
        auto* const option =
            window.add<OptionButton>(name, {120, top, 2175, 300}, caption, source == DataSource::raw);
        window.onClick(option, [this, source] { choose(source); });
        return option;
    };
    optRaw_ = addOption("optRaw", 3870, "Raw data", DataSource::raw);
    addOption("optCalc", 4185, "Calculated data", DataSource::calculated);
    if (workingData == WorkingData::offered)
        addOption("optHueset", 4500, "Bandscope data", DataSource::working);

    depths_ = {{window, {"Label3", "Minimum Depth", "txtMin", {120, 5160, 1815, 285}}},
               {window, {"Label4", "Maximum Depth", "txtMax", {120, 5880, 1815, 285}}}};
    depths_->showWorkingDepths();
    // This fills the lists for the first time, so both lists and optRaw_ must exist by now.
    choose(DataSource::raw);
}

Selection SourcePicker::selection() const
{
    // With no depth selected the first entry counts, which for calculated and working data is the
    // only one.
    return {source_, lstDepth_->selectedIndex().value_or(0), lstData_->selectedIndices(),
            depths_->singleValues()};
}

void SourcePicker::followModel()
{
    const bool isGone = source_ == DataSource::calculated && !model.calc.isPerformed();
    const bool isRenamed = source_ == DataSource::working && listedNames_ != channelNames(source_);
    if (listedLoad_ != model.revisions.load || isGone || isRenamed)
        choose(source_);
}

void SourcePicker::choose(DataSource source)
{
    if (source == DataSource::calculated && !model.calc.isPerformed())
        return optRaw_->setChecked(true);

    source_ = source;
    listedNames_ = channelNames(source);
    listedLoad_ = model.revisions.load;
    lstData_->offer(listedNames_);
    // Raw data may take any channel as the depth; the other sources offer one fixed entry.
    lstDepth_->offer(source == DataSource::raw ? listedNames_ : std::vector<std::string>{"Depth"});
}

Report reportInto(TextArea& area, std::string analysis, const Selection& selection)
{
    // They never narrow again, for the sake of the earlier reports.
    const std::vector<std::string> names = channelNames(selection.source);
    for (const std::size_t channel : selection.channels) {
        const int width = area.fontMetrics().horizontalAdvance(toQt(names.at(channel) + "  "));
        if (width > area.tabStopDistance())
            area.setTabStopDistance(width);
    }
    area.setLineWrapMode(TextArea::NoWrap);
    // The report keeps a reference to the area, which must outlive it. repaint() paints at once,
    // where update() would wait for the event loop.
    return {std::move(analysis), regionalSeparators(), [&area](const std::string& text) {
                area.append(text);
                area.viewport()->repaint();
            }};
}

} // namespace bandscope
