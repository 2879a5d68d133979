/*
 * Blends three colours into one by the mode held in the shared model, and gives rows a colour by
 * their cluster. Four modes work directly on the red, green and blue parts; the hsv mode converts
 * each colour, averages hue, saturation and value, and converts back. Hue is optional throughout
 * that path, so greys cannot pull the mixed hue towards an arbitrary angle.
 */
#include "colour/mixing.h"

#include "model/model.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace bandscope {
namespace {

Colour mixEachComponent(Colour c1, Colour c2, Colour c3, auto mix)
{
    return rgb(mix(redOf(c1), redOf(c2), redOf(c3)), mix(greenOf(c1), greenOf(c2), greenOf(c3)),
               mix(blueOf(c1), blueOf(c2), blueOf(c3)));
}

Colour mixAverage(Colour c1, Colour c2, Colour c3)
{
    return mixEachComponent(c1, c2, c3, [](int a, int b, int c) { return roundHalfEven((a + b + c) / 3.0); });
}

Colour mixOr(Colour c1, Colour c2, Colour c3)
{
    // OR carries nothing between bits, so the components need not be separated.
    return c1 | c2 | c3;
}

Colour mixMax(Colour c1, Colour c2, Colour c3)
{
    return mixEachComponent(c1, c2, c3, [](int a, int b, int c) { return std::max({a, b, c}); });
}

Colour mixMin(Colour c1, Colour c2, Colour c3)
{
    return mixEachComponent(c1, c2, c3, [](int a, int b, int c) { return std::min({a, b, c}); });
}

/// Within each third of the circle the hue is proportional to the rising component's share of the two
/// that lie above the smallest. That is not the usual hexagonal hue: orange lies at 40, not at 30.
struct HsvColour {
    std::optional<float> hue; ///< Degrees. Greys have none.
    float saturation = 0;
    float value = 0;
};

constexpr float sector = 120;
constexpr float fullCircle = 360;

HsvColour rgbToHsv(Colour colour)
{
    const float r = static_cast<float>(redOf(colour)) / 255;
    const float g = static_cast<float>(greenOf(colour)) / 255;
    const float b = static_cast<float>(blueOf(colour)) / 255;
    const float value = std::max({r, g, b});
    const float m = std::min({r, g, b});
    // Greys leave here, before divisions that would have a zero divisor for them.
    if (value == m)
        return {std::nullopt, 0, value};

    // The smallest component picks the third: blue gives 0 to 120, red 120 to 240, green 240 to
    // 360. For 255, 128, 0 the hue is 120 * 128 / 383, about 40.
    const float hue = b == m   ? sector * (g - m) / (r + g - 2 * m)
                      : r == m ? sector * ((b - m) / (g + b - 2 * m) + 1)
                               : sector * ((r - m) / (b + r - 2 * m) + 2);
    return {hue, (value - m) / value, value};
}

Colour hsvToRgb(const HsvColour& colour)
{
    const auto compose = [](float r, float g, float b) {
        return rgb(roundHalfEven(r * 255), roundHalfEven(g * 255), roundHalfEven(b * 255));
    };
    const float value = colour.value;
    if (!colour.hue)
        return compose(value, value, value);

    const float hue = *colour.hue;
    const float lo = (1 - colour.saturation) * value;
    const float start = hue <= sector ? 0 : hue <= 2 * sector ? sector : 2 * sector;
    const float past = hue - start;
    const float left = start + sector - hue;
    // Undoes the share in rgbToHsv: the larger component takes the full value and the other
    // follows from the ratio of past to left. Hue 40 has past 40 and left 80, so green rises
    // halfway. Each division happens only where its divisor is at least 60.
    const float falling = past <= sector / 2 ? value : lo + (value - lo) * left / past;
    const float rising = past <= sector / 2 ? lo + (value - lo) * past / left : value;
    if (start == 0)
        return compose(falling, rising, lo);
    return start == sector ? compose(lo, falling, rising) : compose(rising, lo, falling);
}

/// The mean the short way round the circle, in 0..360.
float meanHue(float a, float b)
{
    if (b > a)
        std::swap(a, b);
    // For 350 and 20, the larger becomes -10 and the mean is 5, not 185.
    if (a - b > fullCircle / 2)
        a -= fullCircle;
    const float mean = (a + b) / 2;
    return mean < 0 ? mean + fullCircle : mean;
}

Colour mixHsv(Colour c1, Colour c2, Colour c3)
{
    HsvColour mix;
    for (const Colour colour : {c1, c2, c3}) {
        const HsvColour part = rgbToHsv(colour);
        // Hues are averaged pairwise in argument order, so with three hues the last weighs half:
        // 0, 60 and 120 give 30 and then 75. Changing the order can change the result.
        if (part.hue)
            mix.hue = mix.hue ? meanHue(*mix.hue, *part.hue) : *part.hue;
        // Greys still count here, so they dull the mix.
        mix.saturation += part.saturation;
        mix.value += part.value;
    }
    mix.saturation /= 3;
    mix.value /= 3;
    return hsvToRgb(mix);
}

} // namespace

Colour mixColours(Colour c1, Colour c2, Colour c3)
{
    switch (model.mix.mixMode) {
    case MixMode::average: return mixAverage(c1, c2, c3);
    case MixMode::logicalOr: return mixOr(c1, c2, c3);
    case MixMode::maximum: return mixMax(c1, c2, c3);
    case MixMode::minimum: return mixMin(c1, c2, c3);
    case MixMode::hsv: return mixHsv(c1, c2, c3);
    }
    return colours::black;
}

Colour clusterColour(const ClusterNumbers& clusters, std::size_t row)
{
    const double cluster = clusters.of(row);
    if (cluster < 1)
        return colours::white;
    // Spreads the clusters over 0 to 2, from red through green to blue; three clusters get 0, 1
    // and 2. The lower limit of 1 avoids dividing by zero for a single cluster, which becomes red.
    const double t = 2 * (cluster - 1) / std::max(clusters.count - 1, 1);
    if (t < 1)
        return rgb(std::floor((1 - t) * 255), std::floor(t * 255), 0);
    if (t <= 2)
        return rgb(0, std::floor((2 - t) * 255), std::floor((t - 1) * 255));
    // Reached when t is above 2, as for cluster 4 of 3, or is NaN.
    return colours::black;
}

} // namespace bandscope
