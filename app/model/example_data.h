#pragma once

namespace bandscope {

/// Fills the working data with three random walks that move at most `step` from row to row, and the extra
/// track with random points, so that there is a strip to see before any file is loaded.
void makeExampleData(int step);

} // namespace bandscope
