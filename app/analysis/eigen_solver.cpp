/*
 * Diagonalises a symmetric matrix by plane rotations, each clearing one entry above the diagonal
 * and turning two eigenvector columns by the same angle. Only the diagonal and the upper triangle
 * of the input are read; the lower triangle plays no part. Sweeps repeat until the entries above
 * the diagonal sum to exactly 0 or the limit on sweeps is reached. The eigenvalues come out in no
 * particular order, so ranking them is a separate step that moves the vectors along with the
 * values.
 */
#include "analysis/eigen_solver.h"

#include "model/status.h"

#include <cmath>
#include <utility>

namespace bandscope {
namespace {

constexpr int mostSweeps = 50;
/// The first sweeps rotate only the entries above this share of the mean one.
constexpr double thresholdFactor = 0.2;
constexpr int sweepsWithThreshold = 3;
/// After these, an entry too small to change either of its eigenvalues is dropped.
constexpr int sweepsWithoutSkipping = 4;

// True when even a hundred times the entry vanishes in rounding beside the other number. Beside 1,
// an entry of 1e-19 is negligible and one of 1e-17 is not; beside 0, only 0 is.
bool isNegligible(double entry, double beside)
{
    constexpr double margin = 100;
    return std::abs(beside) + margin * std::abs(entry) == std::abs(beside);
}

/// Of the smaller of the two angles that clear an entry whose eigenvalues lie so far apart.
double tangentToClear(double entry, double gap)
{
    // For so small an entry theta is huge and its square could overflow; the quotient is what the
    // formula below tends to. The gap is not 0 here, since sweep rotates only entries that differ
    // from 0.
    if (isNegligible(entry, gap))
        return entry / gap;
    const double theta = 0.5 * gap / entry;
    // An entry of 2 and a gap of 3 give theta 0.75 and a tangent of 1 / (0.75 + 1.25) = 0.5. In
    // rotate the shift is then 1, which turns diagonal values 1 and 4 into 0 and 5.
    const double tangent = 1 / (std::abs(theta) + std::sqrt(theta * theta + 1));
    return theta < 0 ? -tangent : tangent;
}

class Jacobi {
public:
    explicit Jacobi(Table matrix)
        : a_(std::move(matrix)), n_(a_.rows()), pairs_{std::vector<double>(n_), Table(n_, n_)},
          corrections_(n_)
    {
        for (std::size_t i = 0; i < n_; ++i) {
            pairs_.values[i] = a_(i, i);
            pairs_.vectors(i, i) = 1;
        }
    }

    EigenPairs solve() &&
    {
        for (int number = 1; number <= mostSweeps; ++number) {
            const double sum = offDiagonalSum();
            // An exact 0 can be reached because both sweep and rotate store a literal 0 in the
            // entries they clear. A matrix of one row, or none, returns here at once.
            if (sum == 0)
                return std::move(pairs_);
            const double threshold = thresholdFactor * sum / static_cast<double>(n_ * n_);
            sweep(number <= sweepsWithThreshold ? threshold : 0, number > sweepsWithoutSkipping);
        }
        notify("No convergence of eigenvector calculation", Icon::critical);
        return std::move(pairs_);
    }

private:
    double offDiagonalSum() const
    {
        double sum = 0;
        for (std::size_t p = 0; p < n_; ++p) {
            for (std::size_t q = p + 1; q < n_; ++q)
                sum += std::abs(a_(p, q));
        }
        return sum;
    }

    void sweep(double threshold, bool maySkip)
    {
        std::vector<double>& d = pairs_.values;
        const std::vector<double> atStart = d;
        for (std::size_t p = 0; p < n_; ++p) {
            for (std::size_t q = p + 1; q < n_; ++q) {
                if (maySkip && isNegligible(a_(p, q), d[p]) && isNegligible(a_(p, q), d[q]))
                    a_(p, q) = 0;
                else if (std::abs(a_(p, q)) > threshold)
                    rotate(p, q);
            }
        }
        // Later rotations of the sweep needed the running values in d. They are now replaced by
        // the starting values plus the summed corrections, which are reset for the next sweep.
        for (std::size_t i = 0; i < n_; ++i)
            d[i] = atStart[i] + std::exchange(corrections_[i], 0);
    }

    void rotate(std::size_t p, std::size_t q)
    {
        std::vector<double>& d = pairs_.values;
        const double t = tangentToClear(a_(p, q), d[q] - d[p]);
        const double c = 1 / std::sqrt(t * t + 1);
        const double s = t * c;
        const double tau = s / (1 + c);
        const double shift = t * std::exchange(a_(p, q), 0);
        corrections_[p] -= shift;
        corrections_[q] += shift;
        d[p] -= shift;
        d[q] += shift;

        // Equal to c * e - s * f and s * e + c * f, because 1 - s * tau is c. Written as a small
        // change to the old value, it loses less to rounding.
        const auto turn = [s, tau](double& first, double& second) {
            const double e = first;
            const double f = second;
            first = e - s * (f + e * tau);
            second = f + s * (e - f * tau);
        };
        for (std::size_t j = 0; j < n_; ++j) {
            // The entry (p, q) is already cleared and the two diagonal values are kept in d, so
            // only the other rows are turned. The eigenvector columns are turned in full.
            if (j != p && j != q)
                turn(aboveDiagonal(j, p), aboveDiagonal(j, q));
            turn(pairs_.vectors(j, p), pairs_.vectors(j, q));
        }
    }

    double& aboveDiagonal(std::size_t i, std::size_t j) { return i < j ? a_(i, j) : a_(j, i); }

    Table a_;
    std::size_t n_;
    EigenPairs pairs_;
    /// Summed apart from the eigenvalues during a sweep, which loses less to rounding.
    std::vector<double> corrections_;
};

} // namespace

EigenPairs jacobiEigen(Table matrix)
{
    return Jacobi(std::move(matrix)).solve();
}

void sortEigenPairs(EigenPairs& pairs)
{
    auto& [values, vectors] = pairs;
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::size_t largest = i;
        for (std::size_t j = i + 1; j < values.size(); ++j) {
            // With >= the last of equal values wins: 2, 5, 5 puts the third pair first, then the
            // second.
            if (values[j] >= values[largest])
                largest = j;
        }
        std::swap(values[i], values[largest]);
        for (std::size_t row = 0; row < values.size(); ++row)
            std::swap(vectors(row, i), vectors(row, largest));
    }
}

} // namespace bandscope
