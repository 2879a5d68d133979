#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace bandscope::tools {
namespace {

TEST(ToolNumberText, ReadsDecimalsAsTheCLibraryDoes)
{
    // The first word is rounded wrongly if it is narrowed by way of a double.
    std::vector<std::string> words{"@HARD@", "16777217", "5.", "007", "0.1234567890123456789012"};
    std::mt19937 random(1);
    const auto digits = [&] {
        const auto dropped = random() % 32;
        return std::to_string(random() >> dropped);
    };
    while (words.size() < 50'000) {
        std::string word(random() % 2, '-');
        words.push_back(word.append(digits()).append(".").append(digits()));
    }
    for (const std::string& word : words)
        ASSERT_EQ(parseFloat(word), std::strtof(word.c_str(), nullptr)) << word;

    for (const char* word : {"", "-", ".", "-.", "--1", "1.2.3", "1-", "1e"})
        EXPECT_EQ(parseFloat(word), std::nullopt) << word;
}

} // namespace
} // namespace bandscope::tools
