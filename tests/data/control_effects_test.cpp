// Each control must reach the library as the setting that its caption names.

#include "data/calculation.h"
#include "data/resampling.h"
#include "data/smoothing.h"
#include "data_window_test.h"

namespace bandscope {
namespace {

using namespace testing;

// The tests work the windows as a user would and then look at the model. Where a library call does
// the same job, its result from the same starting state serves as the expected one.
class DataControls : public DataWindowTest {
protected:
    /// Channel c of row r holds 10 c + r, from r = 0 to 9.
    void importLadder()
    {
        std::string text = "A\tB\tC\tD\tE\n";
        for (int row = 0; row < 10; ++row) {
            // Row 1 reads 1, 11, 21, 31, 41, so a value tells which channel and row it came from.
            for (int channel = 0; channel < 5; ++channel)
                text += std::to_string(10 * channel + row) + (channel < 4 ? '\t' : '\n');
        }
        importWell(text);
    }

    /// The model as the library would leave it. The real one stays as it is.
    static Model after(const std::function<void()>& operation)
    {
        // The operation works on the shared model, and the swap then puts the original back and
        // leaves the result in the copy. An operation that throws would skip the swap, so it has
        // to succeed.
        Model other = model;
        operation();
        std::swap(other, model);
        return other;
    }
};

TEST_F(DataControls, TheImportsOptionsDecideTheColumnsAndTheirTitles)
{
    // The titles also contain the delimiters that were not chosen, so a wrong choice would split
    // them elsewhere. In the last case the click on chkTitles makes the import number the columns
    // and keep the first line as data.
    const std::tuple<const char*, const char*, std::vector<std::string>> cases[] = {
        {"optComma", "a b,c\td\n1,2\n", {"a b", "c\td"}},
        {"optSpace", "a,b c\td\n1 2\n", {"a,b", "c\td"}},
        {"optTab", "a,b\tc d\n1\t2\n", {"a,b", "c d"}},
        {"chkTitles", "1\t2\n", {"Column 1", "Column 2"}},
    };
    for (const auto& [name, text, titles] : cases) {
        openText("well.txt", text);
        click(std::string("frmOpenWire1.") + name);
        click("frmOpenWire1.cmdOK");
        EXPECT_EQ(model.raw.rawTitles, titles) << name;
    }
}

TEST_F(DataControls, EachListAndBoxOfTheFilterSetsItsPart)
{
    importLadder();
    choose("mnuFilter");
    // Every number differs, so two boxes that were mixed up would show. The column ranges reach
    // beyond their data, as 39 to 51 does for the values 40 to 49, so that the depth limits alone
    // decide the first row.
    const std::tuple<std::string, int, const char*, const char*> groups[] = {{"Depth", 1, "11", "16"},
                                                                             {"Left", 4, "39", "51"},
                                                                             {"Middle", 2, "18", "32"},
                                                                             {"Right", 3, "27", "43"}};
    for (const auto& [name, channel, min, max] : groups) {
        select("frmSelectLogs.lst" + name, {channel});
        type("frmSelectLogs.txt" + name + "Min", min);
        type("frmSelectLogs.txt" + name + "Max", max);
    }
    click("frmSelectLogs.cmdOK");
    EXPECT_THAT(model.scales.columnRange, ElementsAre(Range{39, 51}, Range{18, 32}, Range{27, 43}));
    // Depth 11 stands in row 1 of the ladder, where channels 4, 2 and 3 hold 41, 21 and 31.
    EXPECT_THAT(model.plot.plotData.row(0), ElementsAre(11, 41, 21, 31));
    EXPECT_EQ(model.plot.dataDepthMax, 16);
}

TEST_F(DataControls, EachListAndBoxOfTheCalculationSetsItsPart)
{
    // The channels stand in the reverse order of the lists below. The neutron reading of 25 is
    // valid only as a percentage, which lets optPercent show its effect.
    importWell("A\tB\tC\tD\tE\tF\n25\t12\t90\t2.3\t60\t1500\n");
    choose("mnuCalc");
    CalcSettings settings;
    const std::tuple<const char*, InputLog, int> lists[] = {
        {"lstDepth", InputLog::depth, 5},     {"lstGR", InputLog::gammaRay, 4},
        {"lstDen", InputLog::density, 3},     {"lstDT", InputLog::sonic, 2},
        {"lstRes", InputLog::resistivity, 1}, {"lstNeu", InputLog::neutron, 0}};
    for (const auto& [name, log, channel] : lists) {
        // One entry precedes the channels in these lists, so channel 5 is entry 6.
        select(std::string("frmCalcs.") + name, {channel + 1});
        settings.channels[log] = channel;
    }
    const auto agreesWithLibrary = [&] {
        // The library has to run first, because the click changes the model from which both must
        // start.
        const Model expected = after([&] { calculateLogs(settings); });
        click("frmCalcs.cmdCalc");
        return model.calc == expected.calc;
    };

    // The settings add up from pass to pass, in the window and in the struct alike, so each
    // comparison covers one new change on top of the earlier ones.
    for (const auto& [name, field] : {std::pair{"frmCalcs.optPercent", &settings.neutronInPercent},
                                      {"frmCalcs.optMetres", &settings.inMetres}}) {
        click(name);
        *field = true;
        EXPECT_TRUE(agreesWithLibrary()) << name;
    }
    CalcConstants& constants = settings.constants;
    const std::tuple<int, const char*, double*> boxes[] = {
        {0, "txtSeaDepth", &constants.seaBedDepth},
        {1, "txtDenMat", &constants.matrixDensity},
        {1, "txtDenFlu", &constants.fluidDensity},
        {1, "txtDTLst", &constants.limestoneTransitTime},
        {1, "txtDTMud", &constants.mudstoneTransitTime},
        {1, "txtDTFlu", &constants.fluidTransitTime},
        {1, "txtRCLst", &constants.limestoneExponent},
        {1, "txtRCMud", &constants.mudstoneExponent},
        {1, "txtTempSea", &constants.seaFloorTemperature},
        {1, "txtTempGrad", &constants.temperatureGradient}};
    for (const auto& [tab, name, field] : boxes) {
        showCalculationTab(tab);
        // The compound assignment doubles the setting before its text is typed, so window and
        // library get the same number; a matrix density of 2.71 becomes 5.42.
        type(std::string("frmCalcs.") + name, generalNumber(*field *= 2));
        EXPECT_TRUE(agreesWithLibrary()) << name;
    }
}

TEST_F(DataControls, EachControlOfSmoothingAndResamplingSetsItsPart)
{
    dialogs.answerFile(folder.write("core.txt", "10 1 11 5 12 3 13 8 14 2 30 5"));
    choose("mnuFileOpenExtra");
    const Model start = model;
    using enum ResampleMethod;
    // The order of the cases matters, because the window keeps its options between them. The last
    // case clicks just optAve and still resamples the extra data, thanks to the chkCol and
    // chkExtra clicks of the case before. The 5 typed as an order reaches the library as 2, while
    // an interval of 5 is passed on as it is.
    const struct {
        const char* entry;
        std::string window;
        const char* box;
        std::vector<const char*> clicked;
        std::function<void()> effect;
    } cases[] = {
        {"mnuSmooth", "frmSmooth", "txtOrder", {}, [] { smoothWorkingData(2, true); }},
        {"mnuSmooth", "frmSmooth", "txtOrder", {"chkSmoothExtra"}, [] { smoothWorkingData(2, false); }},
        {"mnuResample", "frmResample", "txtInterval", {"optSpline"}, [] { resampleWorkingData(spline, 5); }},
        {"mnuResample",
         "frmResample",
         "txtInterval",
         {"chkCol", "chkExtra"},
         [] { resampleExtraData(spline, 5); }},
        {"mnuResample", "frmResample", "txtInterval", {"optAve"}, [] { resampleExtraData(average, 5); }},
    };
    for (const auto& [entry, name, box, clicked, effect] : cases) {
        // The data go back to their first state, or a case would work on what the previous one had
        // smoothed or resampled.
        model = start;
        const Model expected = after(effect);
        choose(entry);
        type(name + "." + box, "5");
        for (const char* const option : clicked)
            click(name + "." + option);
        click(name + ".cmdOK");
        dialogs.takeMessages();
        // Comparing the whole model also catches a change to the set of data that should have been
        // left alone.
        EXPECT_TRUE(model == expected) << name << PrintToString(clicked);
    }
}

TEST_F(DataControls, EachClearSelectionButtonClearsTheListAboveIt)
{
    importLadder();
    dialogs.answerFile(folder / "out.txt");
    choose("mnuSelected");
    for (const auto& [button, kept] : {std::pair{"Command3", "lstCalc"}, {"Command4", "lstRaw"}}) {
        // Both lists get a selection again in each pass, since the previous button emptied one of
        // them.
        for (const std::string list : {"lstRaw", "lstCalc"})
            select("frmSelectChannels." + list, {1});
        click(std::string("frmSelectChannels.") + button);
        for (const std::string list : {"lstRaw", "lstCalc"})
            EXPECT_EQ(control<ListBox>("frmSelectChannels." + list).selectedIndex().has_value(),
                      list == kept);
    }
}

} // namespace
} // namespace bandscope
