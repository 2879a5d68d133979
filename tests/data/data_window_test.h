/*
 * Shared steps for the tests of the data windows: importing a well from text, calculating with the
 * window's current settings and reading back what the windows show.
 */
#pragma once

#include "sample_wells.h"
#include "support/window_test.h"

#include <QTabWidget>

namespace bandscope {

/// The steps with which most tests of the data windows begin.
class DataWindowTest : public WindowTest {
protected:
    void openText(std::string_view name, std::string_view text)
    {
        // The answer must be waiting before the menu entry asks for a file.
        dialogs.answerFile(folder.write(name, text));
        choose("mndFileOpenWire");
    }

    void importWell(std::string_view text)
    {
        openText("well.txt", text);
        click("frmOpenWire1.cmdOK");
    }

    static void calculate()
    {
        choose("mnuCalc");
        click("frmCalcs.cmdCalc");
    }

    static void showCalculationTab(int index)
    {
        control<QTabWidget>("frmCalcs.TabStrip1").setCurrentIndex(index);
        handleEvents();
    }

    static std::string selectedEntry(std::string_view list)
    {
        // The list needs a selected entry, as at(0) has no fallback.
        return control<ListBox>(list).selectedItems().at(0)->text().toStdString();
    }

    static std::string caption() { return window("frmMain").windowTitle().toStdString(); }
};

} // namespace bandscope
