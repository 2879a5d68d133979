/*
 * Reduces the working rows or the extra points to one row for each occupied depth bin. A single
 * walk down the rows moves the bins along and hands over runs of row numbers; each run is then
 * gathered column by column and reduced to a mean or to a polynomial's value at the bin's centre.
 * The results collect in a new table, which goes into the model after the walk has ended, so a
 * refusal on the way leaves the old data in place. Both kinds of data start their bins from the
 * same working depth, so equal intervals give them the same grid of centres.
 */
#include "data/resampling.h"

#include "data/interpolation.h"
#include "data/mean.h"
#include "data/progress.h"
#include "model/model.h"
#include "model/replace.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bandscope {
namespace {

constexpr std::size_t rowsPerReport = 200;

/// The edges are a running sum, so even empty bins must be stepped through one by one.
constexpr std::size_t mostBins = 300'000'000;
/// The cost of a polynomial grows with the square of its points.
constexpr std::size_t mostSplineSamples = 32767;

/// One bin after another, downwards.
class Bins {
public:
    // With dataDepthMin at 1000.4 and an interval of 5, the first bin runs from 997.5 to 1002.5
    // about the centre 1000. The interval must be positive, or the bins would not move down.
    explicit Bins(double interval)
        : interval_(interval), top_(std::floor(model.plot.dataDepthMin) - interval / 2)
    {
    }

    double top() const { return top_; }
    double centre() const { return top_ + interval_ / 2; }
    /// The bin takes any depth above its foot, even one above its top.
    bool takes(double depth) const { return depth < top_ + interval_; }

    void advanceTo(double depth)
    {
        for (; !takes(depth); top_ += interval_) {
            // The count runs over the whole life of the bins, not over one call. It also ends the
            // loop when the interval is so small beside the depth that adding it leaves top_
            // unchanged.
            if (++passed_ > mostBins)
                throw Refusal("The interval is too small for this range of depths.");
        }
        // A huge interval can overflow the sum, and the centre is about to become the depth of a
        // new row.
        if (!std::isfinite(centre()))
            throw Refusal("The interval is too large for these depths.");
    }

private:
    double interval_;
    double top_;
    std::size_t passed_ = 0;
};

/// The rows from first up to, but without, end.
struct Bin {
    double centre;
    std::size_t first;
    std::size_t end;
};

/// Hands over each bin that receives any of the rows from this one to the last but one.
void forEachBin(const Table& rows, std::size_t row, Bins bins, const auto& use)
{
    const RowProgress progress{"", rows.rows(), rowsPerReport};
    // Adding 1 to the index, instead of taking 1 from the row count, keeps an empty table from
    // wrapping round to a huge number. Of 10 rows, 0 to 8 are binned.
    const auto isBinned = [&](std::size_t index) { return index + 1 < progress.rows; };
    while (isBinned(row)) {
        // From here on the bin takes this row, so the inner loop moves on by at least one row and
        // no empty bin is handed over.
        bins.advanceTo(rows(row, 0));
        const std::size_t first = row;
        for (; isBinned(row) && bins.takes(rows(row, 0)); ++row) {
            if (progress.reach(row))
                yieldToEvents(Input::held);
        }
        use(Bin{bins.centre(), first, row});
    }
}

/// What one column holds in one bin.
class Samples {
public:
    enum class Nulls { kept, leftOut };

    void gather(const Table& rows, std::size_t column, const Bin& bin, Nulls nulls)
    {
        depths_.clear();
        values_.clear();
        for (std::size_t row = bin.first; row < bin.end; ++row) {
            if (nulls == Nulls::kept || !isNull(rows(row, column))) {
                depths_.push_back(rows(row, 0));
                values_.push_back(rows(row, column));
            }
        }
    }

    bool empty() const { return values_.empty(); }

    // There must be at least one sample: the mean would divide by zero without it, and the
    // interpolation needs a nearest point.
    double valueAt(double depth, ResampleMethod method) const
    {
        return method == ResampleMethod::average ? mean() : interpolated(depth);
    }

private:
    double mean() const
    {
        Mean mean;
        for (const double value : values_)
            mean.add(value);
        return mean.value();
    }

    double interpolated(double depth) const
    {
        if (values_.size() > mostSplineSamples)
            throw Refusal("The interval holds too many lines for a spline.  Please use a smaller one.");
        return polyInterpolate(depths_, values_, depth).value;
    }

    std::vector<double> depths_;
    std::vector<double> values_;
};

/// Points at one depth keep their order, which decides the value of a spline through them.
Table inDepthOrder(const Table& points)
{
    // Row numbers are sorted first and the rows copied afterwards: depths 3, 1, 3 give the order
    // 1, 0, 2.
    std::vector<std::size_t> order(points.rows());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t point) { return points(point, 0); });
    Table sorted(0, points.columns());
    for (const std::size_t point : order)
        sorted.appendRow(points.row(point));
    return sorted;
}

/// A polynomial through noisy values swings far beyond them.
double withinColumnRange(double value, std::size_t column)
{
    const Range range = model.scales.inDataUnits(column);
    // In a range of 0 to 150, a value of 180 becomes 150 and one of -20 becomes 0.
    const double held = std::max(std::min(value, range.max), range.min);
    return std::isfinite(held) ? held : value;
}

} // namespace

std::string Resampled::message() const
{
    if (linesAfter == 0)
        return "No data found in depth range";
    return "Resampled" + signedNumber(linesBefore) + " to" + signedNumber(linesAfter) + " lines.";
}

Resampled resampleWorkingData(ResampleMethod method, double interval)
{
    setStatus("Resampling data");
    const Table& rows = model.plot.plotData;
    Table resampled(0, PlotDataSet::width);
    Samples samples;
    forEachBin(rows, 0, Bins(interval), [&](const Bin& bin) {
        std::array<double, PlotDataSet::width> row{bin.centre};
        for (std::size_t column = 0; column < columnCount; ++column) {
            // Keeping the nulls gives each bin at least one sample, so valueAt needs no test for
            // emptiness here.
            samples.gather(rows, 1 + column, bin, Samples::Nulls::kept);
            const double value = samples.valueAt(bin.centre, method);
            row[1 + column] = method == ResampleMethod::spline ? withinColumnRange(value, column) : value;
        }
        resampled.appendRow(row);
    });
    // Counted before the replacement, because rows refers to the model's own table.
    const Resampled counts{rows.rows(), resampled.rows()};
    if (counts.linesAfter == 0)
        throw Refusal("Not enough data");
    replaceWithResampledRows(std::move(resampled), interval);
    return counts;
}

std::optional<Resampled> resampleExtraData(ResampleMethod method, double interval)
{
    setStatus("Resampling extra data");
    const Table points = inDepthOrder(model.extra.extraData);
    const Bins bins(interval);
    std::size_t first = 0;
    // Bins::takes sets no upper limit, so points above the first bin would otherwise be counted
    // into it.
    while (first < points.rows() && points(first, 0) < bins.top())
        ++first;
    // If just one point is left, it is the last one, which belongs to no bin.
    if (first + 1 >= points.rows())
        return std::nullopt;

    Table resampled(0, ExtraDataSet::width);
    Samples samples;
    forEachBin(points, first, bins, [&](const Bin& bin) {
        samples.gather(points, 1, bin, Samples::Nulls::leftOut);
        // A bin whose points are all null makes no row.
        if (!samples.empty())
            resampled.appendRow({bin.centre, samples.valueAt(bin.centre, method)});
    });
    const Resampled counts{points.rows(), resampled.rows()};
    // Without any new points the model keeps its old ones, and message() reports that no data were
    // found.
    if (counts.linesAfter > 0)
        replaceWithResampledPoints(std::move(resampled), interval);
    return counts;
}

} // namespace bandscope
