#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace bandscope::tools {
namespace {

TEST(ToolNumberText, ReadsDecimalsAsTheCLibraryDoes)
{
    // The first word is rounded wrongly if it is narrowed by way of a double.
    for (const char* word : {"16777217.0000000001", "16777217", "5.", "+.5", "007", "1e-60"})
        EXPECT_EQ(parseFloat(word), std::strtof(word, nullptr)) << word;

    for (const char* word : {"", "-", ".", "-.", "--1", "1.2.3", "1-", "1e"})
        EXPECT_EQ(parseFloat(word), std::nullopt) << word;
}

} // namespace
} // namespace bandscope::tools
