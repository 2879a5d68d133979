/*
 * Sends the log sheet, the diagram and the cube to printers through the program's own menus and
 * print dialog, and checks what comes out. The fixture loads 50 rows and opens the windows that
 * offer printing; print() then prepares the dialog's answer, starts the job and turns its document
 * into images, either from the shared server's spool or from a PDF. The queues hold their jobs, so
 * the number of spooled documents tells whether a job arrived. A test that disturbs the server has
 * to put it right again, since the next one uses it too.
 */
#include "analysis/wells.h"
#include "printing/print_server.h"
#include "support/printed_pages.h"
#include "support/window_test.h"

#include <QDoubleSpinBox>
#include <QPageLayout>
#include <QRadioButton>
#include <QSpinBox>

#include <map>

#include <sys/resource.h>

namespace bandscope {
namespace {

using testing::ElementsAre;

/// So that a pixel is half a point.
constexpr int dotsPerInch = 144;
constexpr double pixelsPerMillimetre = dotsPerInch / millimetresPerInch;

// Paper sizes at two pixels a point: Letter is 612 by 792 points and A4 595 by 842.
constexpr QSize letter(1224, 1584);
constexpr QSize a4(1190, 1684);

enum class Subject { sheet, diagram, cube };

/// The tests share one server, since the CUPS library looks for it only once in a process.
class PrintQueues : public WindowTest {
protected:
    static void SetUpTestSuite() { server.emplace(); }
    static void TearDownTestSuite() { server.reset(); }

    PrintQueues()
    {
        loadRows(wanderingLogs(50));
        buildWorkingRows();
        choose("mnu3D");
        choose("mnuPCA");
        select("frmPCA.lstData", {1, 2, 3});
        click("frmPCA.Command2");
        choose("frmPCA.mnuPrefs");
        click("frmPCAPrint.optDepth");
        choose("mnuFilePrint");
    }

    /// The pages of the job, or none if there is no job. The destination is a queue, or "file".
    std::vector<QImage> print(Subject subject, const std::string& destination,
                              std::function<void(QDialog&)> meanwhile = {})
    {
        // Counted before the job, because a refused job leaves the spool as it was, and the newest
        // document would then be an earlier job's.
        const std::size_t earlierJobs = server->jobs().size();
        if (destination == "file")
            dialogs.answerPrinter(folder / "out.pdf");
        else
            dialogs.answerQueue(destination, std::move(meanwhile));

        if (subject == Subject::sheet) {
            click("frmPrintPreview.Command1");
        } else if (subject == Subject::diagram) {
            choose("frmPCA.mnuPrintPCA");
        } else {
            dialogs.accept();
            choose("frmPlotter.mnuPrint");
        }

        if (destination == "file")
            return printedPages(folder / "out.pdf", dotsPerInch);
        const std::vector<Path> jobs = server->jobs();
        return jobs.size() == earlierJobs ? std::vector<QImage>() : printedPages(jobs.back(), dotsPerInch);
    }

    static inline std::optional<PrintServer> server;
};

TEST_F(PrintQueues, EveryRowLiesWhereThePrinterCanPutInk)
{
    // 70 cm of rows that all mix to magenta, each 7 mm high.
    Table rows(0, 4);
    for (double depth = 0; depth <= 100; ++depth)
        rows.appendRow({depth, 10, 0, 10});
    loadRows(std::move(rows));
    buildWorkingRows();
    model.depthAxis = {.printDepthMax = 100, .depthScale = 10.0 / 7};

    // The unprintable margins are in pixels, so the laser's 12 points are 24. Turning the paper
    // turns the inkjet's margins too, which puts the 36 points at the left and right.
    const struct {
        const char* queue;
        bool portrait;
        QSize paper;
        QMargins unprintable;
    } cases[] = {{"laser", true, letter, {24, 24, 24, 24}},
                 {"inkjet", true, a4, {36, 72, 36, 72}},
                 {"inkjet", false, a4.transposed(), {72, 36, 72, 36}}};
    for (const auto& [queue, portrait, paper, unprintable] : cases) {
        SCOPED_TRACE(std::string(queue) + (portrait ? ", portrait" : ", landscape"));
        model.options.portrait = portrait;
        // In landscape the sheet is wider than the paper.
        model.print.colourWidth = portrait ? 4 : 20;
        int length = 0;
        for (const QImage& page : print(Subject::sheet, queue)) {
            ASSERT_EQ(page.size(), paper);
            // Rounding may put ink one pixel over the margin. For the laser, it must lie from
            // pixel 23 to 1200 across a page 1224 wide.
            EXPECT_TRUE((page.rect() - unprintable + QMargins(1, 1, 1, 1)).contains(inkedPart(page)));
            // A strip one pixel wide, 283 pixels right of the middle, which is inside the mixed
            // colours at both widths. Its magenta pixels therefore measure a length, and rows lost
            // or repeated at a page edge change the sum over the pages.
            const QRect downColourColumn(page.width() / 2 + qRound(50 * pixelsPerMillimetre), 0, 1,
                                         page.height());
            length += countPixels(page, downColourColumn, rgb(255, 0, 255));
        }
        EXPECT_NEAR(length / pixelsPerMillimetre, 700, 1);
    }
}

TEST_F(PrintQueues, TheMarginsThatTheUserSetsHoldForThatJob)
{
    dialogs.improvise = [](QDialog& properties) {
        // The unit comes first, since the 50 is read in the unit that is set.
        properties.findChild<QComboBox*>("unitCombo")->setCurrentIndex(QPageLayout::Millimeter);
        properties.findChild<QDoubleSpinBox*>("topMargin")->setValue(50);
        properties.accept();
        return true;
    };
    const auto openProperties = [](QDialog& dialog) {
        dialog.findChild<QPushButton*>("properties")->click();
    };
    const auto topOf = [](const std::vector<QImage>& pages) {
        return inkedPart(pages.at(0)).top() / pixelsPerMillimetre;
    };
    // The colour key stands 20 mm below the margin.
    EXPECT_NEAR(topOf(print(Subject::sheet, "inkjet", openProperties)), 50 + 20, 0.5);
    // This job opens no properties, so the margin is the queue's own again: 36 points, or 12.7 mm.
    EXPECT_NEAR(topOf(print(Subject::sheet, "inkjet")), 12.7 + 20, 0.5);
}

TEST_F(PrintQueues, NoJobDependsOnAnEarlierOne)
{
    const std::map<std::string, QSize> papers{
        {"laser", letter}, {"inkjet", a4}, {"mono", letter}, {"file", a4}};
    using enum Subject;
    // Ten of the twelve pairs, in an order where each job goes to another destination than the one
    // before it.
    std::vector<std::pair<Subject, std::string>> jobs{
        {cube, "laser"}, {sheet, "inkjet"},  {diagram, "file"}, {cube, "inkjet"},    {sheet, "mono"},
        {sheet, "file"}, {diagram, "laser"}, {cube, "file"},    {diagram, "inkjet"}, {sheet, "laser"}};

    std::map<std::pair<Subject, std::string>, std::vector<QImage>> firstTime;
    for (const auto& job : jobs) {
        const std::vector<QImage>& pages = firstTime[job] = print(job.first, job.second);
        ASSERT_FALSE(pages.empty());
        EXPECT_EQ(pages[0].size(), papers.at(job.second)) << job.second;
    }
    // Backwards, a job has another predecessor: the cube on the laser came first and now follows
    // the sheet on the inkjet. A setting kept from the job before would show in the images.
    std::ranges::reverse(jobs);
    for (const auto& job : jobs)
        EXPECT_TRUE(print(job.first, job.second) == firstTime[job]) << int(job.first) << " on " << job.second;
}

TEST_F(PrintQueues, TheDialogOffersTheLastPrinterAndNoPageRanges)
{
    print(Subject::sheet, "inkjet", [](QDialog& dialog) {
        // isVisible() is false for a widget inside a hidden one, so the options are unfolded
        // before the copies are looked for.
        for (QPushButton* const button : dialog.findChildren<QPushButton*>()) {
            if (button->text().contains("Options"))
                button->click();
        }
        EXPECT_TRUE(dialog.findChild<QWidget*>("copies")->isVisible());
        EXPECT_FALSE(dialog.findChild<QWidget*>("printRange")->isVisible());
    });
    // This answer names no queue, so the dialog's own choice decides. A4 shows that it is the
    // inkjet, since the default queue has Letter.
    dialogs.accept();
    click("frmPrintPreview.Command1");
    EXPECT_EQ(printedPages(server->jobs().back(), dotsPerInch).at(0).size(), a4);
}

TEST_F(PrintQueues, ReverseSendsTheLastPageFirst)
{
    std::vector<QImage> pages = print(Subject::sheet, "laser");
    // A single page would look the same in either order.
    ASSERT_EQ(pages.size(), 2u);
    std::ranges::reverse(pages);
    const auto tickReverse = [](QDialog& dialog) {
        dialog.findChild<QCheckBox*>("reverse")->setChecked(true);
    };
    EXPECT_TRUE(print(Subject::sheet, "laser", tickReverse) == pages);
}

TEST_F(PrintQueues, AJobThatIsNotTakenIsReportedAndTheNextOneWorks)
{
    // Each cause runs while the print dialog is open, and its cure puts the server back for the
    // jobs that follow.
    const std::pair<std::function<void(QDialog&)>, std::function<void()>> troubles[] = {
        {[](QDialog&) { outputOf("cupsreject laser"); }, [] { outputOf("cupsaccept laser"); }},
        {[](QDialog&) { server->stop(); }, [] { server->start(); }},
    };
    for (const auto& [cause, cure] : troubles) {
        EXPECT_TRUE(print(Subject::sheet, "laser", cause).empty());
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre("Problem with Printer"));
        EXPECT_FALSE(print(Subject::sheet, "file").empty());
        cure();
        EXPECT_FALSE(print(Subject::sheet, "laser").empty());
    }
}

TEST_F(PrintQueues, WhatTheDialogSetsReachesTheServer)
{
    const auto chooseJobOptions = [](QDialog& dialog) {
        dialog.findChild<QSpinBox*>("copies")->setValue(3);
        dialog.findChild<QCheckBox*>("collate")->setChecked(true);
        dialog.findChild<QRadioButton*>("duplexShort")->setChecked(true);
        dialog.findChild<QComboBox*>("pageSetCombo")->setCurrentText("Odd Pages");
    };
    const std::vector<QImage> pages = print(Subject::sheet, "laser", chooseJobOptions);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages[0].size(), letter);

    const auto attributes = PrintServer::attributesOf(server->jobs().back());
    // The last two come from the queue and not from the options above. A name that the server does
    // not give shows as "(none)" in the failure instead of throwing.
    for (const auto& [name, value] :
         std::map<std::string, std::string>{{"copies", "3"},
                                            {"Collate", "true"},
                                            {"sides", "two-sided-short-edge"},
                                            {"page-set", "odd"},
                                            {"media", "Letter"},
                                            {"job-printer-uri", "ipp://localhost/printers/laser"}}) {
        EXPECT_EQ(attributes.contains(name) ? attributes.at(name) : "(none)", value) << name;
    }
}

/// Lowers the limit on the size of the files that this process writes, while it lasts.
class FileSizeLimit {
public:
    // Lowers the soft limit and keeps the hard one, because a process without privileges cannot
    // raise a hard limit again. At the limit the kernel sends SIGXFSZ, and the write fails with
    // EFBIG if that signal does not end the process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit lower = before_;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
};

TEST_F(PrintQueues, AJobThatCannotBeWrittenWholeIsNotSent)
{
    for (const Subject subject : {Subject::sheet, Subject::diagram, Subject::cube}) {
        SCOPED_TRACE(static_cast<int>(subject));
        // The server is a process of its own, started earlier, so the limit of 8192 bytes does not
        // touch its files. The block ends before the jobs are counted, and the second job runs
        // without the limit.
        const std::size_t earlierJobs = server->jobs().size();
        {
            // As a full temporary folder would cut it.
            const FileSizeLimit limit(8 * 1024);
            print(subject, "laser");
        }
        EXPECT_EQ(server->jobs().size(), earlierJobs);
        EXPECT_THAT(dialogs.takeMessages(), ElementsAre("Problem with Printer"));
        EXPECT_FALSE(print(subject, "laser").empty());
    }
}

} // namespace
} // namespace bandscope
