#pragma once

#include "base/table.h"

#include <vector>

namespace bandscope {

struct EigenPairs {
    std::vector<double> values;
    /// Column k is the unit eigenvector of values[k].
    Table vectors;
};

/// The eigenvalues and eigenvectors of a symmetric matrix, by cyclic Jacobi rotations. If they do not
/// converge the user is told, and the values reached are returned.
///
/// The sign of each eigenvector, and so the look of every plot of scores, follows from the exact order of the
/// rotations. Another method would be just as right, but might mirror the diagram.
EigenPairs jacobiEigen(Table matrix);

/// Largest eigenvalue first. Of equal ones the last comes to the front.
void sortEigenPairs(EigenPairs& pairs);

} // namespace bandscope
