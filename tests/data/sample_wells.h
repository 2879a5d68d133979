#pragma once

#include "base/number_text.h"
#include "data/wireline_text.h"
#include "data/working_set.h"
#include "support/temp_folder.h"

namespace bandscope {

/// Tab-delimited text at depths 1, 2, 3 and so on. The gamma ray is a tenth of the depth; the other logs
/// vary within their valid ranges.
inline std::string wellText(int rows)
{
    std::string text = "DEPT\tGR\tRHOB\tDT\n";
    for (int row = 1; row <= rows; ++row)
        text += std::to_string(row) + '\t' + generalNumber(row / 10.0) + '\t' + (row % 2 ? "2.25" : "2.5") +
                '\t' + std::to_string(80 + row % 7) + '\n';
    return text;
}

/// Imports tab-delimited text with a title row, as "well.txt".
inline void importText(const TempFolder& folder, std::string_view text)
{
    const std::size_t columns = countColumns(text.substr(0, text.find('\n')), Delimiter::tab);
    importWirelineText(folder.write("well.txt", text), {.columns = columns});
}

inline constexpr Range anyValue{-1e6, 1e6};

inline RowFilter wideFilter(PerColumn<std::size_t> channels, double frequency = 1)
{
    return {channels, {anyValue, anyValue, anyValue}, anyValue, frequency};
}

inline std::vector<double> columnValues(const Table& table, std::size_t column)
{
    std::vector<double> values;
    for (std::size_t row = 0; row < table.rows(); ++row)
        values.push_back(table(row, column));
    return values;
}

} // namespace bandscope
