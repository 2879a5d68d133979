#pragma once

#include <string>

namespace bandscope {

/// The main window's commands that other windows offer too.
enum class MainCommand {
    filter,
    calculate,
    dataToExtra,
    smooth,
    leftCurve,
    middleCurve,
    rightCurve,
    setColours,
    pageSetup,
    exportColourColumn,
    exportAsPrintSetup,
};

/// The boxes behind the main window's pictures, which keep the latest counts.
enum class CountBox { workingRows, rawRows, extraPoints };

/// What a window may ask of the windows above it. The main window implements it.
class Shell {
public:
    virtual ~Shell() = default;

    /// Redraws the strip if "Automatic Redraw" is checked: at once, or when the hidden main window is next
    /// shown. It yields with input accepted, so call it only once the model is whole.
    virtual void redraw() = 0;
    /// Redraws the print preview if it is visible.
    virtual void redrawPreview() = 0;
    /// Copies the page settings into the print setup's controls.
    virtual void setupData() = 0;

    /// It may redraw, and so yield.
    virtual void showMainWindow() = 0;
    virtual std::string caption() const = 0;
    virtual void setCaption(const std::string& caption) = 0;
    virtual void showCount(CountBox box, const std::string& text) = 0;

    /// Runs a command whether or not its menu entry is enabled.
    virtual void run(MainCommand command) = 0;
};

void setShell(Shell* shell);

/// Throws Cancelled once the main window is gone, which ends whatever was still running.
Shell& shell();

} // namespace bandscope
