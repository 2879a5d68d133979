#pragma once

#include "base/table.h"

namespace bandscope {

/// Sorts whole rows in place, ascending on column 0. Rows with equal keys end in no particular order,
/// but in the same one on every machine.
void sortRows(Table& table);

} // namespace bandscope
