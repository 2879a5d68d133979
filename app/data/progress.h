#pragma once

#include "base/number_text.h"
#include "model/status.h"

#include <string>
#include <string_view>

namespace bandscope {

/// Tells the status box how far a pass over some rows has come: the task's text and a percentage.
struct RowProgress {
    std::string_view task;
    std::size_t rows;
    std::size_t rowsPerReport;

    void show(std::size_t rowsDone) const { setStatus(std::string(task) + percentText(rowsDone, rows)); }

    /// To be called before each row. Returns whether it reported.
    bool reach(std::size_t row) const
    {
        const bool isDue = (row + 1) % rowsPerReport == 0;
        if (isDue)
            show(row + 1);
        return isDue;
    }
};

} // namespace bandscope
