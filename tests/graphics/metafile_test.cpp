#include "base/bytes.h"
#include "graphics/metafile.h"
#include "graphics/metafile_recorder.h"
#include "support/model_test.h"

#include <random>

namespace bandscope {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

class Metafiles : public ModelTest {
protected:
    /// One inch square, at 960 units to the inch: ten units to a screen pixel.
    void writeDrawing()
    {
        MetafileRecorder recorder({0, -480}, {960, 960});
        for (wmf::Unit top = 0; top < 300; top += 100)
            recorder.rectangle({100, top, 200, static_cast<wmf::Unit>(top + 100)}, {colours::red},
                               {colours::red});
        recorder.line({0, -480}, {960, 480}, {colours::blue, 20});
        recorder.ellipse({450, -30, 510, 30}, {}, wmf::hollowBrush);
        recorder.setPixel({10, 20}, colours::green);
        {
            const auto font = recorder.use(wmf::Typeface{100, 50});
            recorder.setTextAlign(wmf::Align::right);
            recorder.textOut({900, 0}, "µs/ft");
        }
        finishPlaceableMetafile(path, std::move(recorder).finish(), {0, -480, 960, 480}, 960);
    }

    const Path path = graphicsWorkFolder() / "Drawing.WMF";
};

TEST_F(Metafiles, ThePlaceableHeaderCarriesItsChecksum)
{
    finishPlaceableMetafile(path, "body", {0, -788, 3641, 1377}, 500);
    using namespace std::string_view_literals;
    EXPECT_EQ(readFile(path), "\xD7\xCD\xC6\x9A\0\0\0\0\xEC\xFC\x39\x0E\x61\x05\xF4\x01\0\0\0\0\x51\xA1"
                              "body"sv);
    EXPECT_THAT(folder.fileNames(), ElementsAre("zevko/Drawing.WMF"));
}

TEST_F(Metafiles, PlayWhatWasRecordedAtItsOwnSize)
{
    writeDrawing();
    RecordingSurface surface({192, 192});
    loadMetafile(path).play(surface);

    ASSERT_EQ(surface.all<shape::FilledBox>().size(), 3u);
    EXPECT_THAT(surface.all<shape::FilledBox>()[0], FieldsAre(FieldsAre(10, 48, 20, 58), colours::red));
    EXPECT_THAT(surface.all<shape::Line>(),
                ElementsAre(FieldsAre(FieldsAre(0, 0), FieldsAre(96, 96), 2, colours::blue)));
    EXPECT_EQ(surface.all<shape::Ellipse>().at(0).fill, std::nullopt);
    const shape::Text text = surface.all<shape::Text>().at(0);
    EXPECT_EQ(text.text, "µs/ft");
    EXPECT_NEAR(text.topLeft.x + surface.measure(text.text, text.font).width, 90, 1e-9);
}

TEST_F(Metafiles, AnotherProgramReadsThem)
{
    writeDrawing();
    const std::string svg = outputOf("wmf2svg --inline " + pathText(path));
    EXPECT_THAT(svg, testing::AllOf(HasSubstr("<rect"), HasSubstr("<line"), HasSubstr("<ellipse"),
                                    HasSubstr("s/ft")));

    // Freed slots are used again, so the object table does not grow with the drawing.
    const std::string bytes = readFile(path);
    EXPECT_LE(ByteReader(bytes.substr(32, 2)).read<std::uint16_t>(), 5);
}

TEST_F(Metafiles, AFailedWriteKeepsTheLastGoodOne)
{
    writeDrawing();
    const std::string good = readFile(path);
    const FullDisk full(100);
    EXPECT_THAT(refusalOf([&] { writeDrawing(); }), HasSubstr("Drawing.WMF"));
    EXPECT_EQ(readFile(path), good);
    EXPECT_THAT(folder.fileNames(), ElementsAre("zevko/Drawing.WMF"));
}

TEST_F(Metafiles, ADamagedOneIsRefusedOrPlaysToItsEnd)
{
    writeDrawing();
    const std::string good = readFile(path);
    for (std::size_t size = 0; size < good.size(); ++size)
        EXPECT_THROW(Metafile(good.substr(0, size)), Refusal) << size;

    std::mt19937 random(1);
    for (int trial = 0; trial < 5000; ++trial) {
        std::string bytes = good;
        bytes[random() % bytes.size()] = static_cast<char>(random());
        std::optional<Metafile> accepted;
        refusalOf([&] { accepted.emplace(bytes); });
        if (RecordingSurface surface({100, 100}); accepted) {
            ASSERT_NO_THROW(accepted->play(surface)) << "trial " << trial;
        }
    }
}

} // namespace
} // namespace bandscope
