#pragma once

#include "model/model.h"
#include "support/running_program.h"

#include <gmock/gmock.h>

namespace bandscope {

/// A test fails if a message came that it did not take, or a dialog that it did not expect.
class WindowTest : public testing::Test, public RunningProgram {
protected:
    using RunningProgram::RunningProgram;

    void TearDown() override { EXPECT_THAT(dialogs.mishaps(), testing::IsEmpty()); }
};

} // namespace bandscope
