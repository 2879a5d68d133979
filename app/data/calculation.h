#pragma once

#include "data/input_logs.h"

namespace bandscope {

/// The defaults are those that the calculation window starts with.
struct CalcConstants {
    // In g/cc.
    double matrixDensity = 2.71;
    double fluidDensity = 1.05;

    // In microseconds per foot.
    double limestoneTransitTime = 47.6;
    double mudstoneTransitTime = 69;
    double fluidTransitTime = 189;

    double limestoneExponent = 1.76;
    double mudstoneExponent = 2.19;

    /// In degrees Celsius, and degrees for each metre below the sea bed.
    double seaFloorTemperature = 4;
    double temperatureGradient = 0.03;
    /// In the unit of the depth channel.
    double seaBedDepth = 1000;
};

struct CalcSettings {
    InputChannels channels;
    CalcConstants constants;
    /// Otherwise the depths are in feet.
    bool inMetres = false;
    /// Otherwise the neutron log is a fraction.
    bool neutronInPercent = false;
};

/// Works out the calculated logs for every raw row, sorting those first if they are out of order, and sets
/// the sheet's depth unit.
void calculateLogs(const CalcSettings& settings);

} // namespace bandscope
