/*
 * Runs the simulation with a generator seeded from the clock, and reports progress and failures
 * alike on standard output.
 */
#include "common/failure.h"
#include "stressmc/monte_carlo.h"

#include <cstdlib>
#include <ctime>
#include <iostream>

int main(int argc, char* argv[])
{
    using namespace bandscope::tools;
    Random random(std::time(nullptr));
    return runReportingFailure({std::cout, "\n\nMonteCarlo Error - ", "\n"}, [&] {
        stressmc::runMonteCarlo({argv + 1, argv + argc}, random, std::cout);
        return EXIT_SUCCESS;
    });
}
