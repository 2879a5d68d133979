/*
 * Supplies the wording and layout that the analysis reports share: tab-led fields for table lines,
 * a heading, and two ways of breaking off. refuse writes the error line before it throws, so the
 * report shows the failure although the exception leaves the run. tellOfTooLittleData only informs
 * and returns, so its caller has to stop by itself.
 */
#include "analysis/report.h"

#include "base/text.h"
#include "model/status.h"

namespace bandscope {

std::string tabbed(std::span<const std::string> names)
{
    // Each field brings its tab in front, which leaves the first column to a label such as
    // "Average".
    std::string fields;
    for (const std::string& name : names)
        fields.append("\t").append(name);
    return fields;
}

std::string tabbed(std::span<const double> values, const Separators& separators, std::string_view pattern)
{
    std::string fields;
    for (const double value : values)
        fields.append("\t").append(formatNumber(value, pattern, separators));
    return fields;
}

void Report::addHeading(Range depths) const
{
    addOutputText(analysis + " Analysis results" + endOfParagraph + "Depth range " +
                  formatNumber(depths.min, depthPattern, separators) + " - " +
                  formatNumber(depths.max, depthPattern, separators) + endOfParagraph);
}

void Report::addErrorLine() const
{
    addOutputText((analysis + " terminated with error" + endOfParagraph).append(crlf));
}

void Report::refuse(const std::string& reason) const
{
    addErrorLine();
    throw Refusal(reason);
}

void Report::tellOfTooLittleData() const
{
    addOutputText("Widen depth range" + endOfParagraph);
    notify("Not enough data", Icon::critical);
}

} // namespace bandscope
