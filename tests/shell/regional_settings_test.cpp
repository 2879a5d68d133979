/*
 * Runs the same session twice, first in the plain locale and then in a German one, and compares
 * every written file byte by byte. A number that was formatted or read through the locale would
 * turn 0.5 into 0,5 and show up as a difference. The plain run has to come first, since the German
 * locale holds from its construction to the end of the test.
 */
#include "support/window_test.h"

#include <clocale>
#include <map>

namespace bandscope {
namespace {

/// As on a German desktop, where both Qt and the C library put a comma before the fraction.
class GermanLocale {
public:
    GermanLocale()
    {
        // Building the locale in a temporary folder spares the machine from having it installed.
        // LOCPATH must point there before setlocale looks for it.
        outputOf("localedef -i de_DE -f UTF-8 " + pathText(folder_ / "de_DE.UTF-8"));
        setenv("LOCPATH", pathText(folder_ / "").c_str(), 1);
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        QLocale::setDefault(QLocale::German);
    }

    ~GermanLocale()
    {
        // Runs before folder_ is destroyed, so the locale is no longer in use when its files go.
        unsetenv("LOCPATH");
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(QLocale::c());
    }

private:
    TempFolder folder_;
};

/// Takes a well through the program, and returns every file whose separator is always ".".
std::map<std::string, std::string> filesWritten()
{
    RunningProgram program;
    DialogRobot& dialogs = program.dialogs;
    dialogs.answerFile(EXAMPLE_WELL);
    program.choose("mndFileOpenWire");
    program.click("frmOpenWire1.cmdOK");
    program.choose("mnuCalc");
    program.click("frmCalcs.cmdCalc");
    program.choose("mnuFilter");
    program.select("frmSelectLogs.lstMiddle", {2});
    program.type("frmSelectLogs.txtMiddleMin", "2.25");
    program.click("frmSelectLogs.cmdOK");
    program.choose("mnuFileSetup");
    program.type("frmPrintSetup.txtDataWidth", "2.75");
    program.click("frmPrintSetup.cmdOK");
    // The date in it does follow the locale.
    model.print.sheetTitle = "Title";

    // The number counts the further dialogs that are accepted after the one for the file.
    const std::pair<const char*, int> commands[] = {{"mnuExportBinary", 0}, {"mnuExportRaw", 3},
                                                    {"mnuExportCalc", 3},   {"mnuExportWork", 0},
                                                    {"mnuSavePrint", 0},    {"mnuSelected", 0}};
    for (const auto& [entry, prompts] : commands) {
        dialogs.answerFile(program.folder / (std::string(entry) + ".out"));
        for (int prompt = 0; prompt < prompts; ++prompt)
            dialogs.accept();
        program.choose(entry);
    }
    program.select("frmSelectChannels.lstCalc", {2});
    dialogs.accept();
    program.click("frmSelectChannels.Command1");
    program.choose("mnuFilePrint");
    program.choose("frmPrintPreview.mnuWMF");
    // Also fails when a queued answer was never used, so no step can be skipped unnoticed.
    EXPECT_THAT(dialogs.mishaps(), testing::IsEmpty());

    std::map<std::string, std::string> files;
    for (const std::string& name : program.folder.fileNames())
        files[name] = readFile(program.folder / name);
    return files;
}

TEST(RegionalSettings, LeaveTheFilesTheSameToTheByte)
{
    const auto plain = filesWritten();
    // The six commands of the table and mnuWMF write one file each.
    ASSERT_EQ(plain.size(), 7u);

    const GermanLocale german;
    // Without this check a locale that failed to load would let the comparison pass without
    // testing anything.
    ASSERT_EQ(std::to_string(0.5), "0,500000");
    auto underGerman = filesWritten();
    // A file missing from the German run reads as empty here, and so differs from its plain
    // counterpart.
    for (const auto& [name, bytes] : plain)
        EXPECT_TRUE(underGerman[name] == bytes) << name;
}

} // namespace
} // namespace bandscope
