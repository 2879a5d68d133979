/*
 * A well of six lines is imported for each test, the export entries of the menu are run with
 * prepared answers, and the target file is read back. That file already holds the word "earlier",
 * so a test can tell an export that wrote nothing from one that did. Rows are picked by frequency
 * and depth, and cancelled, refused or failed exports must leave the old content.
 */
#include "data_window_test.h"

namespace bandscope {
namespace {

using namespace testing;

class Exports : public DataWindowTest {
protected:
    Exports() { importWell(wellText(6)); }

    /// What the target holds afterwards. A null answer cancels its prompt.
    std::string exported(const char* entry, std::initializer_list<const char*> answers = {})
    {
        // Answers are queued in the order of the questions, first the file and then the prompts,
        // and all of them before the entry is chosen.
        dialogs.answerFile(path);
        for (const char* const answer : answers)
            answer ? dialogs.answerInput(answer) : dialogs.cancel();
        choose(entry);
        return readFile(path);
    }

    void confirmSelection(const char* frequency)
    {
        dialogs.answerInput(frequency);
        click("frmSelectChannels.Command1");
    }

    const Path path = folder.write("out.txt", "earlier");
};

TEST_F(Exports, RawAndCalculatedRowsArePickedByFrequencyAndDepth)
{
    // A frequency of 2.5 acts as 2. It is counted from the first line of the well, which picks
    // depths 1, 3 and 5, and the minimum of 2 then drops the first. Counting from depth 2 would
    // give 2 and 4.
    EXPECT_EQ(exported("mnuExportRaw", {"2.5", "2", "5"}),
              "DEPT\tGR\tRHOB\tDT\r\n3.000\t0.300\t2.250\t83.000\r\n5.000\t0.500\t2.250\t85.000\r\n");
    EXPECT_THAT(std::span(dialogs.asked).last(4), ElementsAre("Export Raw Data", "Frequency of filter [1]",
                                                              "Minimum Depth [ 1]", "Maximum Depth [ 6]"));
    EXPECT_THAT(std::span(feedback.statuses).last(3),
                ElementsAre("Saving raw data - 0%", "Saving raw data - 17%", "Ready"));

    calculate();
    // The maximum of 9 lies beyond the well, so depth 6 is the one row left. Its last two values
    // are nulls, because this well has no resistivity or neutron log.
    EXPECT_THAT(exported("mnuExportCalc", {"1", "6", "9"}),
                AllOf(StartsWith("Depth\tGamma Ray\t"), HasSubstr("\tNeutron\r\n6.000\t0.600\t0.127\t"),
                      EndsWith("\t2.500\t86.000\t-999.990\t-999.990\r\n")));
}

TEST_F(Exports, TheOfferedDepthsLoseNoRowToRoundingOrToTheirOrder)
{
    // A maximum offered as 0.3 lies just below the real 0.30000000000000004, and an exact
    // comparison would lose that row. In the second well the extremes are not the first and last
    // lines, and the rows keep their order in the file.
    const std::pair<const char*, const char*> cases[] = {
        {"DEPT\n0.05000000074505806\n0.30000000000000004\n", "DEPT\r\n0.050\r\n0.300\r\n"},
        {"DEPT\n2\n3\n1\n", "DEPT\r\n2.000\r\n3.000\r\n1.000\r\n"},
    };
    for (const auto& [well, written] : cases) {
        importWell(well);
        dialogs.answerFile(path);
        for (int prompt = 0; prompt < 3; ++prompt)
            dialogs.accept();
        choose("mnuExportRaw");
        EXPECT_EQ(readFile(path), written);
    }
}

TEST_F(Exports, WorkingDataAreWrittenWhole)
{
    choose("mnuFilter");
    select("frmSelectLogs.lstRight", {3});
    click("frmSelectLogs.cmdOK");
    EXPECT_EQ(exported("mnuExportWork"), "Depth\tDEPT\tDEPT\tDT\r\n1.000\t1.000\t1.000\t81.000\r\n"
                                         "2.000\t2.000\t2.000\t82.000\r\n3.000\t3.000\t3.000\t83.000\r\n"
                                         "4.000\t4.000\t4.000\t84.000\r\n");
}

TEST_F(Exports, ACancelARefusalOrAFullDiskLeavesTheTargetAlone)
{
    EXPECT_EQ(exported("mnuExportRaw", {nullptr}), "earlier");
    // This cancel comes at the last of the three prompts, after two valid answers.
    EXPECT_EQ(exported("mnuExportRaw", {"1", "0", nullptr}), "earlier");
    EXPECT_EQ(exported("mnuExportRaw", {"0"}), "earlier");
    exported("mnuSelected");
    select("frmSelectChannels.lstRaw", {0});
    dialogs.cancel();
    click("frmSelectChannels.Command1");

    // The limit lasts until the end of the test, so the export below starts to write and fails
    // part of the way.
    const FullDisk full(20);
    EXPECT_EQ(exported("mnuExportRaw", {"1", "0", "9"}), "earlier");
    // Two messages for all these attempts show that a cancel is silent.
    EXPECT_THAT(dialogs.takeMessages(),
                ElementsAre("The frequency must be 1 or more.", StartsWith("Cannot write")));
}

TEST_F(Exports, RawDataNeedADepthChannel)
{
    importWell("A\n1\n");
    choose("mnuExportRaw");
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre("Please define depth channel for filtering"));
    EXPECT_TRUE(isShown("frmCalcs"));
}

TEST_F(Exports, SelectedChannelsAreWrittenInListOrder)
{
    exported("mnuSelected");
    EXPECT_THAT(layoutFaults(window("frmSelectChannels")), IsEmpty());
    confirmSelection("1");
    // The entries are chosen as 2 and then 0, but the file lists DEPT before RHOB.
    select("frmSelectChannels.lstRaw", {2, 0});
    select("frmSelectChannels.lstCalc", {1});
    confirmSelection("1");
    EXPECT_THAT(dialogs.takeMessages(),
                ElementsAre("Select some channels please!", "Calculations have not been performed!"));
    EXPECT_FALSE(isShown("frmSelectChannels"));

    calculate();
    EXPECT_EQ(exported("mnuSelected"), "earlier");
    // The channels chosen before the calculation still count when the window opens again.
    // Frequency 5 picks the first and sixth lines, while the heading states the six lines of the
    // well.
    confirmSelection("5");
    EXPECT_EQ(readFile(path), "Output of selected logs from Bandscope\r\nwell.txt\r\n"
                              "6 lines output at a frequency of 5\r\nDEPT\tRHOB\tGamma Ray\t\r\n"
                              "1.000\t2.250\t0.100\t\r\n6.000\t2.500\t0.600\t\r\n");
}

} // namespace
} // namespace bandscope
