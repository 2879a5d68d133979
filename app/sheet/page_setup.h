#pragma once

#include "model/data_sets.h"
#include "model/page_settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace bandscope {

/// A copy of the model's four records, to be changed and checked beside it.
struct PageSettings {
    PerColumn<ColumnStyle> columnStyle;
    DepthAxis depthAxis;
    PrintSettings print;
    ExtraStyle extraStyle;
};

PageSettings currentPageSettings();
void storePageSettings(PageSettings settings);

/// Why no sheet can be drawn with these settings, in words that name the box to change.
std::optional<std::string> faultOf(const PageSettings& settings);

/// What the print setup edits. Here the extra limits are in data units, also on a logarithmic axis.
struct PageSetup : PageSettings {
    PerColumn<bool> columnLog{};
    bool extraLog = false;
};

PageSetup currentPageSetup();

/// Stores all of it, with the ranges converted where a scale changes its kind, or refuses and stores nothing.
void applyPageSetup(PageSetup setup);

inline constexpr std::string_view notForLogarithm = "Data range not suitable for logarithm";

bool columnMayBeLogarithmic(std::size_t column);
bool extraMayBeLogarithmic(double minimum);

/// A whole number as a count. One beyond 16 bits is refused, with the label and the tab of its box.
std::int16_t tickCount(double whole, std::string_view box, std::string_view tab);

inline constexpr PerColumn<std::string_view> columnTabs{"Left", "Middle", "Right"};

} // namespace bandscope
