/*
 * Checks the binary well file by its exact bytes, by loading it back and by the refusal of damaged
 * copies. The fixture imports a small text well, saves it and keeps the bytes, so each test can
 * extend, cut or patch a file known to load. Damaged copies go to a separate name and leave the
 * saved file alone.
 */
#include "data/binary_file.h"
#include "sample_wells.h"
#include "support/model_test.h"

namespace bandscope {
namespace {

using namespace testing;
using namespace std::string_literals;

class BinaryFile : public ModelTest {
protected:
    BinaryFile()
    {
        importText(folder, "DEPTH\tµS\n1\t-999.25\n2\t0.1\n");
        saveBinaryData(path);
        bytes = readFile(path);
    }

    std::string refusalOfBytes(const std::string& damaged)
    {
        return refusalOf([&] { loadBinaryData(folder.write("bad.bsb", damaged)); });
    }

    const Path path = folder / "well.bsb";
    std::string bytes;
};

TEST_F(BinaryFile, HasItsFixedLayoutAndComesBackInSinglePrecision)
{
    const std::string one = "\0\0\x80\x3F"s, two = "\0\0\0\x40"s, tenth = "\xCD\xCC\xCC\x3D";
    // Titles carry a two-byte length, values are four-byte floats stored row by row, and each
    // column's minimum and maximum follow. The second column's range is 0.1 to 0.1, so -999.25
    // does not count towards it.
    EXPECT_EQ(bytes, "\x2F\0"s + "Bandscope binary file format - Zevko Tasky 1999" + "\2\0\0\0\2\0\0\0"s +
                         "\5\0DEPTH\2\0\xB5S"s + one + "\0\xD0\x79\xC4"s + two + tenth + one + two + tenth +
                         tenth);

    // Loading over another well shows that the titles and data come from the file; the bytes after
    // its end are ignored.
    importText(folder, wellText(3));
    loadBinaryData(folder.write("longer.bsb", bytes + "rest"));
    EXPECT_THAT(model.raw.rawTitles, ElementsAre("DEPTH", "µS"));
    EXPECT_EQ(model.raw.rawData, Table({{1, -999.25}, {2, 0.1f}}));
    EXPECT_THAT(model.raw.rawMinMax, ElementsAre(Range{1, 2}, Range{0.1f, 0.1f}));
    EXPECT_EQ(model.files.dataFileTitle, "longer.bsb");
}

TEST_F(BinaryFile, IsRefusedWhereverItIsCutShort)
{
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THAT(refusalOfBytes(bytes.substr(0, size)),
                    HasSubstr(size < 49 ? "Invalid file format." : "shorter"));
}

TEST_F(BinaryFile, IsRefusedWhenDamaged)
{
    // Offset 49 holds the row count and 53 the column count, so 56 and 58 are the sign bytes of
    // the column count and the first title's length. The patch at 70 turns the first value into a
    // NaN, and the one four bytes from the end makes the last maximum infinite.
    const std::tuple<std::size_t, std::string, const char*> cases[] = {
        {49, "\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F", "shorter"},
        {49, "\0"s, "no data rows"},
        {56, "\x80", "negative"},
        {58, "\x80", "negative"},
        {70, "\xC0\x7F", "not a finite number"},
        {bytes.size() - 4, "\0\0\x80\x7F"s, "not a finite number"},
        {2, "b", "Invalid file format."},
    };
    for (const auto& [offset, patch, message] : cases)
        EXPECT_THAT(refusalOfBytes(std::string(bytes).replace(offset, patch.size(), patch)),
                    HasSubstr(message));
    EXPECT_EQ(feedback.statuses.back(), "OOPS!!!!");
}

TEST_F(BinaryFile, SurvivesAWriteThatFails)
{
    importText(folder, wellText(1000));
    const FullDisk full(5000);
    EXPECT_THAT(refusalOf([&] { saveBinaryData(path); }), StartsWith("Cannot write"));
    // The failed save must leave the two-row file from the constructor as it was.
    EXPECT_EQ(readFile(path), bytes);
}

} // namespace
} // namespace bandscope
