#pragma once

#include "graphics/metafile.h"
#include "model/model.h"
#include "model/replace.h"
#include "support/recorders.h"

#include <cmath>

namespace bandscope {

/// Loads these rows, the depth first, as channels "DEPT", "A", "B" and so on.
inline void loadRows(Table rows)
{
    RawDataSet raw{std::move(rows)};
    raw.rawMinMax.resize(raw.rawChannels());
    raw.rawTitles = {"DEPT"};
    for (char name = 'A'; raw.rawTitles.size() < raw.rawChannels(); ++name)
        raw.rawTitles.emplace_back(1, name);
    replaceRawData(std::move(raw), "well.txt");
}

/// At depths 1, 2, 3 and so on, three logs that wander between 0 and 10.
inline Table wanderingLogs(std::size_t rows)
{
    Table logs(0, 4);
    for (double depth = 1; logs.rows() < rows; ++depth) {
        logs.appendRow({depth, 5 + 5 * std::sin(depth), 5 + 3 * std::sin(depth) + 2 * std::cos(depth / 3),
                        5 + 5 * std::cos(depth * depth)});
    }
    return logs;
}

/// Makes working data of the first three logs of every so many raw rows, each on a scale from 0 to 10.
inline void buildWorkingRows(std::size_t step = 1)
{
    WorkingSet set{.ranges = {{{0, 10}, {0, 10}, {0, 10}}}, .titles = {"A", "B", "C"}};
    for (std::size_t row = 0; row < model.raw.rawLines(); row += step) {
        set.rows.appendRow(model.raw.rawData.row(row).first(PlotDataSet::width));
        set.rawRows.push_back(static_cast<std::int32_t>(row));
    }
    replaceWorkingData(std::move(set));
}

/// The points of the plot that was last written under this name.
inline std::vector<shape::Ellipse> circlesIn(std::string_view metafile)
{
    RecordingSurface picture({400, 400});
    loadMetafile(graphicsWorkFolder() / metafile).play(picture);
    return picture.all<shape::Ellipse>();
}

} // namespace bandscope
