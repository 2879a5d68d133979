/*
 * Damages four well-formed files in many ways and feeds every copy to the reader of its kind,
 * which must either load it or refuse it. The text file is imported first, because the binary file
 * and the print settings are then saved from the model as it stands. The generator has a fixed
 * seed, so every run tries the same copies.
 */
#include "data/binary_file.h"
#include "data/extra_track.h"
#include "data/wireline_text.h"
#include "sheet/settings_file.h"
#include "support/model_test.h"

#include <random>
#include <set>

namespace bandscope {
namespace {

using DamagedFiles = ModelTest;

// Gives every shorter beginning of the text, from empty to one byte less than the whole, and then
// 1000 copies with one to three changed bytes: copy 5 has 5 % 3 = 2 and so gets three changes. The
// text must not be empty.
std::vector<std::string> damagedCopies(const std::string& good)
{
    constexpr std::string_view telling = "\r\n\t ,\"~-.e9";
    std::vector<std::string> copies;
    for (std::size_t size = 0; size < good.size(); ++size)
        copies.push_back(good.substr(0, size));
    std::mt19937 random(1);
    for (int copy = 0; copy < 1000; ++copy) {
        std::string& bytes = copies.emplace_back(good);
        for (int change = 0; change <= copy % 3; ++change) {
            char& victim = bytes[random() % bytes.size()];
            // About half the changes put in a separator, sign or digit, which upsets a parser more
            // subtly than a random byte.
            victim = random() % 2 ? telling[random() % telling.size()] : static_cast<char>(random());
        }
    }
    return copies;
}

TEST_F(DamagedFiles, AreLoadedOrRefusedWithTheModelUnchanged)
{
    const auto import = [](const Path& path) {
        importWirelineText(
            path, {.linesToSkip = 1, .delimiter = Delimiter::space, .columns = 3, .hasTitles = true});
    };
    const Path text = folder.write("well.las", "~V\r\n~A DEPT GR DT\r\n1.5 45.25 1e2\r\n2.0 -999.25 98\r\n");
    import(text);
    saveBinaryData(folder / "well.bsb");
    savePrintSettings(folder / "look.bsi");
    const std::pair<Path, std::function<void(const Path&)>> readers[] = {
        {text, import},
        {folder / "well.bsb", loadBinaryData},
        {folder / "look.bsi", loadPrintSettings},
        {folder.write("core.txt", "\"Core plugs\" porosity\n10,0.25\n12.5\t.3 14 2e-1\n"), loadExtraData},
    };
    for (const auto& reader : readers) {
        SCOPED_TRACE(fileTitle(reader.first));
        std::set<bool> outcomes;
        for (const std::string& bytes : damagedCopies(readFile(reader.first))) {
            const Path damaged = folder.write("damaged", bytes);
            // Holds true for copies that loaded and false for refused ones, so a size of 2 below
            // proves that both happened.
            outcomes.insert(refusalOf([&] { reader.second(damaged); }) == "(not refused)");
            // A NaN anywhere in the model would make it differ from its copy.
            ASSERT_TRUE(Model(model) == model);
        }
        EXPECT_EQ(outcomes.size(), 2u) << "some damage is harmless and some is not";
    }
}

} // namespace
} // namespace bandscope
