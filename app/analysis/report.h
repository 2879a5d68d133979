#pragma once

#include "base/number_text.h"
#include "base/range.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace bandscope {

/// Ends a line and leaves an empty one.
inline const std::string endOfParagraph = "\r\n\r\n";

inline constexpr std::string_view depthPattern = "0.00";
inline constexpr std::string_view statisticPattern = "0.00000";

/// The fields of a table's line, each after a tab.
std::string tabbed(std::span<const std::string> names);
std::string tabbed(std::span<const double> values, const Separators& separators,
                   std::string_view pattern = statisticPattern);

/// Where an analysis writes its results, and the pieces that both analyses word alike.
struct Report {
    /// "PCA" or "Cluster".
    std::string analysis;
    Separators separators;
    std::function<void(const std::string&)> addOutputText;

    void addHeading(Range depths) const;
    void addErrorLine() const;
    /// Ends the run with the error line and a refusal.
    [[noreturn]] void refuse(const std::string& reason) const;
    /// Says so in the report and in a message box.
    void tellOfTooLittleData() const;
};

} // namespace bandscope
