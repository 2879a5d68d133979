/*
 * Exports the sheet and its colour column as bitmaps through the menus, and checks the files, the
 * messages and the window that shows the picture. exported() answers the file dialog in advance
 * and reads the file back, so after a refused export it gives what stood there before, or a null
 * image.
 */
#include "colour/row_colours.h"
#include "support/window_test.h"

#include <QScrollBar>

namespace bandscope {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ExportWindow : public WindowTest {
protected:
    QImage exported(std::string_view entry)
    {
        // The name has no ending; the export adds the .bmp that is read back below.
        dialogs.answerFile(folder / "sheet");
        choose(entry);
        return QImage(toQt(pathText(bitmap)));
    }

    const Path bitmap = folder / "sheet.bmp";
};

TEST_F(ExportWindow, SavesTheWholeSheetAtItsSizeOnPaper)
{
    dialogs.cancel();
    choose("mnuFileExportAssetup");
    EXPECT_FALSE(isLoaded("frmExport"));

    EXPECT_EQ(exported("mnuFileExportAssetup").size(), QSize(699, 699));
    EXPECT_EQ(dialogs.asked.back(), "Export Bandscope as .bmp");
    EXPECT_THAT(feedback.statuses,
                ElementsAre("Drawing export Bandscope", "Working at 250 Metres", "Working at 500 Metres",
                            "Working at 750 Metres", "Saving file sheet.bmp", "Ready"));
    EXPECT_FALSE(control("frmExport.HScroll1").isEnabled());
    EXPECT_EQ(control<QScrollBar>("frmExport.VScroll1").maximum(), 53);
    choose("frmExport.mnuFileExit");
    EXPECT_FALSE(isLoaded("frmExport"));
}

TEST_F(ExportWindow, SavesAllOfALongColourColumnThoughTheViewStopsAt327Steps)
{
    model.depthAxis.depthScale = 10;
    const QImage image = exported("mnuFileExportColour");
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre("File saved as " + pathText(bitmap)));
    EXPECT_THAT(feedback.statuses, ElementsAre("Drawing output image", "Saving file sheet.bmp", "Ready"));
    ASSERT_EQ(image.size(), QSize(227, 3893));
    // The middle of the row at depth 990.
    EXPECT_EQ(toColour(image.pixelColor(120, 3819)), coloursOfRow(989).mixed);

    // Qt keeps the value within the bar's range, so 400 becomes 327. That moves the picture up by
    // 2180 pixels, or 6 2/3 a step, while the image is 3893 high, so the lowest rows are checked
    // in the file.
    auto& bar = control<QScrollBar>("frmExport.VScroll1");
    bar.setValue(400);
    EXPECT_EQ(bar.value(), 327);
    EXPECT_EQ(control("frmExport.Picture1").y(), -2180);

    exported("mnuFileExportAssetup");
    EXPECT_EQ(control("frmExport.Picture1").pos(), QPoint(0, 0));
}

TEST_F(ExportWindow, KeepsItsBarsAtItsEdges)
{
    model.depthAxis.depthScale = 1000;
    exported("mnuFileExportColour");
    dialogs.takeMessages();
    // The bars are 17 thick: 383 + 17 is the full width of 400, and 283 + 17 takes 300 of the
    // height.
    window("frmExport").resize(400, 324);
    handleEvents();
    EXPECT_EQ(control("frmExport.VScroll1").geometry(), QRect(383, 0, 17, 283));
    EXPECT_EQ(control("frmExport.HScroll1").geometry(), QRect(0, 283, 383, 17));
    EXPECT_THAT(layoutFaults(window("frmExport")), IsEmpty());
}

TEST_F(ExportWindow, AnOversizeOrFailedExportLeavesTheEarlierFile)
{
    folder.write("sheet.bmp", "earlier");
    {
        // The disk is full inside this block alone, so the second refusal comes from the size of
        // the sheet.
        const FullDisk fullDisk(2000);
        exported("mnuFileExportColour");
    }
    model.depthAxis.depthScale = 1;
    exported("mnuFileExportAssetup");
    EXPECT_THAT(dialogs.takeMessages(), ElementsAre(HasSubstr("Cannot write"), HasSubstr("too large")));
    EXPECT_EQ(readFile(bitmap), "earlier");
}

} // namespace
} // namespace bandscope
