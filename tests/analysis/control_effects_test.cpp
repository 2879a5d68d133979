// Each control must reach the library as the setting that its caption names.

#include "analysis/cluster_analysis.h"
#include "analysis/cube_plot.h"
#include "analysis/pca_diagram.h"
#include "analysis/triangle_plot.h"
#include "analysis/wells.h"
#include "platform/image_surface.h"
#include "support/printed_pages.h"
#include "support/window_test.h"

#include <QSlider>

namespace bandscope {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// Each test sets the windows through the user's controls, then calls the library directly with the
// settings those controls stand for, and expects the same text, picture or file from both. The
// fixture gives every data source other values, so that a control wired to the wrong source
// changes the result.
class AnalysisControls : public WindowTest {
protected:
    /// The raw, the calculated and the working rows all differ, and channel 4 can serve as another depth.
    AnalysisControls()
    {
        const Table logs = wanderingLogs(60);
        Table raw(0, 5);
        CalcDataSet calc{Table(60, calcChannels)};
        std::vector<std::int32_t> clusters;
        for (std::size_t row = 0; row < 60; ++row) {
            // Column 4 is the depth less 7. Depths run from 1, so the range 10 to 50 takes the
            // rows 9 to 49 by channel 0 but 16 to 56 by channel 4, and a depth list that is
            // ignored shows in the report.
            raw.appendRow({logs(row, 0), logs(row, 1), logs(row, 2), logs(row, 3), logs(row, 0) - 7});
            // Channels 1 and 2 hold here what the raw rows have in channels 3 and 1, so the same
            // selection gives other figures for each source.
            std::ranges::copy(std::array{logs(row, 0), logs(row, 3), logs(row, 1)},
                              calc.calcData.row(row).begin());
            // The numbers go 1, 2, 3, 1 and so on. They start at 1 and end at the count handed to
            // replaceClusters below.
            clusters.push_back(static_cast<std::int32_t>(row % 3 + 1));
        }
        loadRows(std::move(raw));
        replaceCalculatedData(std::move(calc));
        replaceClusters(std::move(clusters), 3);
        // A step of 2 keeps every second row, 30 of the 60, which sets the working rows apart from
        // the raw ones.
        buildWorkingRows(2);
    }

    /// Of channels 1 and 2, from 10 to 50.
    static Selection selectionOf(DataSource source, std::size_t depthChannel = 0)
    {
        return {source, depthChannel, {1, 2}, {10, 50}};
    }

    // Enters by hand what selectionOf returns. Channels and depths are written out in both, so a
    // change to one needs the same change in the other, or the comparisons fail.
    static void enter(const std::string& name, const char* option, int depthChannel)
    {
        click(name + "." + option);
        select(name + ".lstDepth", {depthChannel});
        select(name + ".lstData", {1, 2});
        type(name + ".txtMin", "10");
        type(name + ".txtMax", "50");
    }

    // Empties the text before the analysis runs, so that afterwards it holds the report of that
    // one call. The callback keeps a pointer to the fixture, so the Report must not outlive the
    // test.
    Report reportOf(std::string analysis)
    {
        reported.clear();
        return {std::move(analysis), {}, [this](const std::string& piece) { reported += piece; }};
    }

    // Lets the user's action write the metafile, keeps its bytes, then has the library write the
    // same path and compares the two byte for byte. The user must come first, since the second run
    // overwrites the file.
    static bool writeTheSame(const char* metafile, const std::function<void()>& user,
                             const std::function<void()>& library)
    {
        const Path path = graphicsWorkFolder() / metafile;
        // Otherwise the file of the preceding case could pass for one that the control under test
        // had written.
        remove(path);
        user();
        const std::string written = readFile(path);
        library();
        return readFile(path) == written;
    }

    std::string reported;
    // Filled by the direct calls of performPca and read by plotPCAMetafile, which therefore needs
    // such a call before it.
    PcaState pca;
};

TEST_F(AnalysisControls, EachControlOfTheTwoAnalysesSetsItsPart)
{
    choose("mnuPCA");
    choose("mnuCluster");
    type("frmCluster.txtClusters", "4");
    const std::tuple<const char*, DataSource, int> sources[] = {{"optCalc", DataSource::calculated, 0},
                                                                {"optRaw", DataSource::raw, 4},
                                                                {"optHueset", DataSource::working, 0}};
    // Follows the state of the check box, which is clear at first and keeps its state between
    // rounds. One click a round gives true for the calculated rows and false for the raw ones, so
    // both settings are tried.
    bool normalise = false;
    for (const auto& [option, source, depthChannel] : sources) {
        enter("frmPCA", option, depthChannel);
        click("frmPCA.Command2");
        performPca(selectionOf(source, depthChannel), reportOf("PCA"), pca);
        // Only the end is compared, so whatever the box held before this report does not matter.
        EXPECT_THAT(textOf("frmPCA.txtOutput"), EndsWith(reported)) << option;
        if (source == DataSource::working)
            continue;

        enter("frmCluster", option, depthChannel);
        click("frmCluster.chkNorm");
        normalise = !normalise;
        click("frmCluster.Command2");
        performClusterAnalysis({selectionOf(source, depthChannel), 4, normalise}, reportOf("Cluster"),
                               [] { return true; });
        EXPECT_THAT(textOf("frmCluster.txtOutput"), EndsWith(reported)) << option;
    }
    click("frmPCA.Command1");
    EXPECT_THAT(textOf("frmPCA.txtOutput"), EndsWith("covariance matrix\r\n\r\n"));
}

TEST_F(AnalysisControls, EachEntryAndPreferenceOfTheDiagramSetsItsPart)
{
    choose("mnuPCA");
    enter("frmPCA", "optRaw", 0);
    click("frmPCA.Command2");
    performPca(selectionOf(DataSource::raw), reportOf("PCA"), pca);
    choose("frmPCA.mnuPrefs");
    // All eight numbers differ, so two boxes that were exchanged would give another metafile than
    // the limits and the size passed to plotPCAMetafile below.
    const std::pair<const char*, const char*> typed[] = {
        {"txtPCA1min", "-3"},  {"txtPCA1max", "4"},   {"txtPCA2min", "-1"}, {"txtPCA2max", "2"},
        {"txtDepthMin", "15"}, {"txtDepthMax", "40"}, {"txtHoriz", "19"},   {"txtVert", "6"}};
    for (const auto& [name, text] : typed)
        type(std::string("frmPCAPrint.") + name, text);

    const std::pair<const char*, Colouring> entries[] = {{"frmPCA.mnuBlack", Colouring::black},
                                                         {"frmPCA.mnuDepth", Colouring::depth},
                                                         {"frmPCA.mnuClust", Colouring::cluster},
                                                         {"frmPCA.mnuHueset", Colouring::bandscope}};
    for (const auto& entry : entries) {
        EXPECT_TRUE(writeTheSame(
            "LastPCA.WMF", [&] { choose(entry.first); },
            [&] {
                plotPCAMetafile(pca, {{-3, 4}, {-1, 2}, {15, 40}}, {19, 6}, entry.second);
            }))
            << entry.first;
    }

    const Path pdf = folder / "pca.pdf";
    // With colours the legend has a line that names them. In black that line is absent, so the
    // text on variability is followed at once by the depth range, which the second pattern checks
    // across the line break. Both rounds print to the same path, and the width below is measured
    // on the black print.
    for (const auto& [option, line] :
         {std::pair{"optHueset", "Bandscope Colours"}, {"optBlack", "variability.\nDepth range analysed"}}) {
        click(std::string("frmPCAPrint.") + option);
        dialogs.answerPrinter(pdf);
        choose("frmPCA.mnuPrintPCA");
        EXPECT_THAT(outputOf("pdftotext " + shellWord(pdf) + " -"), HasSubstr(line));
    }
    // At 100 pixels a centimetre, the PC1 axis is the widest thing on the page.
    EXPECT_NEAR(inkedPart(printedPages(pdf, 254).at(0)).width(), 1900, 3);

    // The answer has to wait in the queue before the transfer asks its question. With a step of 1,
    // the depths 20 to 30 give 11 rows, both ends included.
    dialogs.answerInput("1");
    select("frmPCA.lstData", {1, 2, 3});
    click("frmPCA.Command2");
    type("frmPCAPrint.txtDepthMin", "20");
    type("frmPCAPrint.txtDepthMax", "30");
    choose("frmPCA.mnuTransfer");
    EXPECT_EQ(model.plot.plotLines(), 11u);
}

TEST_F(AnalysisControls, TheDotsOutlastTheReportOnlyWithAutoRefresh)
{
    choose("mnuPCA");
    click("frmPCA.Command3");
    enter("frmPCA", "optRaw", 0);
    // The menu entry at the end of the round toggles the setting, which is on at first. The first
    // round therefore expects ink in the picture and the second a blank one, for which inkedPart
    // returns an invalid rectangle.
    for (const bool autoRefresh : {true, false}) {
        click("frmPCA.Command2");
        click("frmPCA.Command3");
        click("frmPCA.Command3");
        EXPECT_EQ(inkedPart(pictureIn("frmPCA.picOut")).isValid(), autoRefresh);
        choose("frmPCA.mnuAuto");
    }
}

TEST_F(AnalysisControls, EachEntryAndSliderOfTheCubeSetsItsPart)
{
    choose("mnu3D");
    // The two angles differ in size and sign, so exchanged sliders cannot give the same view.
    control<QSlider>("frmPlotter.Slider1").setValue(100);
    control<QSlider>("frmPlotter.Slider2").setValue(-20);
    const CubeView view(100, -20);

    const std::pair<const char*, std::function<void(Surface&)>> onScreen[] = {
        {"frmPlotter.mnuDepthScale", [&](Surface& surface) { plotByDepthColour(surface, view); }},
        {"frmPlotter.mnuHueset", [&](Surface& surface) { plotMixColour(surface, view); }}};
    for (const auto& [entry, plot] : onScreen) {
        choose(entry);
        // The same size and a white ground are needed because the images are compared pixel by
        // pixel.
        ImageSurface expected(control("frmPlotter.Picture1").size(), colours::white);
        plot(expected);
        EXPECT_EQ(pictureIn("frmPlotter.Picture1"), expected.image()) << entry;
    }

    const std::pair<const char*, Colouring> sorted[] = {{"frmPlotter.mnudpthsort", Colouring::depth},
                                                        {"frmPlotter.mnuClust", Colouring::cluster},
                                                        {"frmPlotter.mnusortHueset", Colouring::bandscope}};
    // The window starts with black outlines. The entry chosen at the end of the round switches
    // them, so the order of this list must match, and the three colourings are each tried with
    // both kinds.
    for (const Outlines outlines : {Outlines::black, Outlines::ownColour}) {
        for (const auto& entry : sorted) {
            EXPECT_TRUE(writeTheSame(
                "Last3D.WMF", [&] { choose(entry.first); },
                [&] { plotCubeMetafile(view, entry.second, outlines); }))
                << entry.first;
        }
        choose("frmPlotter.mnuBlk");
    }
}

TEST_F(AnalysisControls, EachOptionAndBoxOfTheTriangleSetsItsPart)
{
    choose("mnuTriangle");
    type("frmTriangle.txtMin", "10");
    type("frmTriangle.txtMax", "50");
    const std::pair<const char*, Colouring> options[] = {{"frmTriangle.optHueset", Colouring::bandscope},
                                                         {"frmTriangle.OptDepth", Colouring::depth},
                                                         {"frmTriangle.optBlack", Colouring::black}};
    // The depths typed above stay in their boxes for all three rounds, so only the colouring
    // changes from one metafile to the next.
    for (const auto& option : options) {
        click(option.first);
        EXPECT_TRUE(writeTheSame(
            "LastTrgl.WMF", [] { click("frmTriangle.Command1"); },
            [&] {
                plotTriangle({10, 50}, option.second);
            }))
            << option.first;
    }
}

} // namespace
} // namespace bandscope
