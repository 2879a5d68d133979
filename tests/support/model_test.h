#pragma once

#include "base/refusal.h"
#include "model/example_data.h"
#include "model/model.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <csignal>

namespace bandscope {

/// The model as it is after the start, without any window.
class ModelTest : public testing::Test {
protected:
    ModelTest()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        setDefaults();
        makeExampleData(20);
    }

    TempFolder folder;
    FeedbackRecorder feedback;
};

/// The text with which an operation is refused, or "(not refused)". A refusal must change nothing.
std::string refusalOf(const std::invocable auto& operation)
{
    const Model before = model;
    try {
        operation();
    } catch (const Refusal& refusal) {
        EXPECT_TRUE(model == before) << "the model changed despite \"" << refusal.what() << '"';
        return refusal.what();
    }
    return "(not refused)";
}

} // namespace bandscope
