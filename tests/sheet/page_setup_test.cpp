/*
 * Tests how an edited page setup is checked and written to the model. Each case reads the current
 * setup, edits it and applies the whole of it, so fields left alone make the round trip too. The
 * main concern is ranges kept as logarithms: they are converted when the scale's kind changes, and
 * must otherwise stay exactly as they were.
 */
#include "sheet/page_setup.h"
#include "support/model_test.h"

namespace bandscope {
namespace {

using testing::HasSubstr;

class PageSetupTest : public ModelTest {
protected:
    using Edit = void (*)(PageSetup&);

    // Edit is a plain function pointer, so the lambdas passed in cannot capture anything.
    static void applyWith(Edit edit)
    {
        PageSetup setup = currentPageSetup();
        edit(setup);
        applyPageSetup(setup);
    }
};

TEST_F(PageSetupTest, ConvertsRangesOnlyWhenAScaleChangesItsKind)
{
    // The limits are given as plain values and stored as natural logarithms: 1 to 255 becomes 0 to
    // log(255), and 0.3 becomes log(0.3).
    applyWith([](PageSetup& setup) {
        setup.columnLog[0] = setup.extraLog = true;
        setup.extraStyle.extraAxisMin = 0.3;
        setup.extraStyle.extraAxisMax = 1000;
    });
    EXPECT_EQ(model.scales.columnRange[0], (Range{0, std::log(255)}));
    EXPECT_EQ(model.scales.columnRange[1], (Range{1, 255}));
    EXPECT_EQ(model.extraStyle.extraAxisMin, std::log(0.3));

    const Model logarithmic = model;
    // The scale is already logarithmic, so a second apply must not take the logarithm again.
    applyWith([](PageSetup&) {});
    EXPECT_TRUE(model == logarithmic);

    // Going back uses the exponential, which need not return 255 to the last bit, hence the
    // tolerance.
    applyWith([](PageSetup& setup) { setup.columnLog[0] = setup.extraLog = false; });
    EXPECT_NEAR(model.scales.columnRange[0].max, 255, 1e-12);
    EXPECT_NEAR(model.extraStyle.extraAxisMax, 1000, 1e-12);
}

TEST_F(PageSetupTest, LeavesExtraLimitsThatWereNeverLogarithms)
{
    model.scales.extraLog = true;
    // These limits cannot pass through an exponential and back: exp(-999.25) underflows to 0 and
    // exp(2000) overflows to infinity. An apply without edits must therefore keep the stored
    // numbers themselves.
    model.extraStyle = {.extraAxisMin = -999.25, .extraAxisMax = 2000};
    const Model before = model;
    applyWith([](PageSetup&) {});
    EXPECT_TRUE(model == before);
}

TEST_F(PageSetupTest, RefusesWhatCannotBeDrawnAndNamesTheBox)
{
    // Zero has no logarithm, so with all three columns made logarithmic it is the third, on the
    // Right tab, that is refused.
    model.scales.columnRange[2] = {0, 10};
    const std::pair<Edit, const char*> cases[] = {
        {[](PageSetup& s) { s.print.titleFontSize = 0; }, "title font"},
        {[](PageSetup& s) { s.print.scaleFontSize = -1; }, "scale font"},
        {[](PageSetup& s) { s.depthAxis.printDepthMin = 1000; }, "\"Plot Minimum Depth\""},
        {[](PageSetup& s) { s.depthAxis.depthScale = 0; }, "\"Depth Scale\" on the Scale tab"},
        {[](PageSetup& s) { s.depthAxis.depthTicks = 0; }, "\"Depth Ticks\""},
        {[](PageSetup& s) { s.print.dataWidth = 0; }, "\"Data Column Width"},
        {[](PageSetup& s) { s.print.colourWidth = 0; }, "\"Colour Column Width"},
        {[](PageSetup& s) { s.print.extraWidth = 0; }, "\"Extra Column Width"},
        {[](PageSetup& s) { s.print.columnSpacing = -1; }, "\"Column Spacing"},
        {[](PageSetup& s) { s.extraStyle.extraLineWidth = -1; }, "\"Line thickness\" on the Extra tab"},
        {[](PageSetup& s) {
             s.columnLog = {true, true, true};
         },
         "\"Logarithmic\" on the Right tab"},
        {[](PageSetup& s) { s.columnLog[0] = s.extraLog = true; }, "\"Minimum\" on the Extra tab"},
        {[](PageSetup& s) { s.print.columnSpacing = 0; }, "(not refused)"},
    };
    // The last case proves the boundary: a spacing of 0 is accepted where -1 is not, and refusalOf
    // then gives "(not refused)".
    for (const auto& [edit, words] : cases)
        EXPECT_THAT(refusalOf([edit = edit] { applyWith(edit); }), HasSubstr(words));
}

} // namespace
} // namespace bandscope
