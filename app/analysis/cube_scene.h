#pragma once

#include "graphics/shapes.h"

#include <string_view>
#include <vector>

// The cube of the three column logs, as it is seen from some direction: the same for every output.

namespace bandscope {

/// The cube reaches from -1 to 1 on each axis. x is the left column, y the middle and z the right one.
struct CubePoint {
    double x = 0;
    double y = 0;
    double z = 0;
};

CubePoint cubePointOf(std::size_t workingRow);

/// An orthographic projection. With both angles 0, x runs to the left, z upwards and y towards the viewer.
class CubeView {
public:
    /// In degrees.
    CubeView(int azimuth, int elevation);

    int azimuth() const { return azimuth_; }

    /// With y growing downwards.
    Point project(CubePoint point) const { return {projectX(point), projectY(point)}; }
    double projectX(CubePoint point) const;
    double projectY(CubePoint point) const;
    /// The greater, the nearer to the viewer.
    double nearness(CubePoint point) const;

private:
    struct Angle {
        explicit Angle(double radians);

        double sin;
        double cos;
    };

    int azimuth_;
    Angle xAxis_;
    Angle yAxis_;
    Angle tilt_;
};

/// The working rows from the farthest to the nearest.
std::vector<std::size_t> depthOrder(const CubeView& view);

/// Black lines and letters, already projected.
struct Scenery {
    struct Line {
        Point from;
        Point to;
    };
    struct Letter {
        Point centre;
        std::string_view text;
    };

    std::vector<Line> lines;
    std::vector<Letter> letters;
};

enum class CentreLines { drawn, omitted };

/// What is drawn before the points: the axes, the floor and the grids on the two far walls.
Scenery sceneryBehind(const CubeView& view, CentreLines centreLines);

/// The axes that are drawn again after the points.
Scenery sceneryInFront(const CubeView& view);

} // namespace bandscope
