#include "data/interpolation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bandscope {

Interpolated polyInterpolate(std::span<const double> xs, std::span<const double> ys, double x)
{
    const auto distance = [x](double abscissa) { return std::abs(x - abscissa); };
    const auto nearest = static_cast<std::size_t>(std::ranges::min_element(xs, {}, distance) - xs.begin());

    // At each order, entry i is what the polynomial through the points i to i + order adds to the one that
    // lacks the last of them, or the first.
    std::vector<double> forLast(ys.begin(), ys.end());
    std::vector<double> forFirst = forLast;
    // The result is that of a run of points from here, which grows so as to stay in the middle.
    std::size_t first = nearest;
    Interpolated result{ys[nearest]};
    for (std::size_t order = 1; order < xs.size(); ++order) {
        const std::size_t runs = xs.size() - order;
        for (std::size_t i = 0; i < runs; ++i) {
            const double toFirst = xs[i] - x;
            const double toLast = xs[i + order] - x;
            if (toFirst == toLast)
                return result;
            const double slope = (forLast[i + 1] - forFirst[i]) / (toFirst - toLast);
            forFirst[i] = toLast * slope;
            forLast[i] = toFirst * slope;
        }
        result.error = 2 * first < runs ? forLast[first] : forFirst[--first];
        result.value += result.error;
        if (!std::isfinite(result.value))
            return {ys[nearest]};
    }
    return result;
}

} // namespace bandscope
