#pragma once

#include "common/random.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace bandscope::tools::stressmc {

/// A whole run for the command line's arguments: base name, number of iterations and histogram interval.
/// Earlier output files are left alone until the arguments and the input have been found sound.
void runMonteCarlo(const std::vector<std::string>& arguments, Random& random, std::ostream& console);

} // namespace bandscope::tools::stressmc
