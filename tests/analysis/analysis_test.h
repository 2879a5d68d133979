/*
 * Gives the tests of the analyses a report that gathers its pieces in one string, and a short call
 * that runs the PCA on chosen channels and keeps its state.
 */
#pragma once

#include "analysis/principal_components.h"
#include "analysis/wells.h"
#include "support/model_test.h"

namespace bandscope {

class AnalysisTest : public ModelTest {
protected:
    Report reportOf(std::string analysis)
    {
        return {std::move(analysis), {}, [this](const std::string& piece) { reported += piece; }};
    }

    bool analyse(std::vector<std::size_t> channels, Range depths = {0, 1e6},
                 DataSource source = DataSource::raw)
    {
        return performPca({source, 0, std::move(channels), depths}, reportOf("PCA"), pca);
    }

    std::string reported;
    PcaState pca;
};

} // namespace bandscope
