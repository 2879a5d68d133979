#pragma once

#include "base/files.h"
#include "base/refusal.h"
#include "graphics/colour.h"
#include "graphics/shapes.h"
#include "platform/application.h"

#include <QDialog>

#include <optional>
#include <string_view>
#include <vector>

namespace bandscope {

// All of these wait for their answer, and give none when the user cancels.

void messageBox(std::string_view text, Icon icon = Icon::none, std::string_view title = programName);
/// "No" is the default.
bool askYesOrNo(std::string_view question);
std::optional<std::string> inputBox(std::string_view prompt, std::string_view defaultText);

struct FileKind {
    std::string_view caption;
    std::string_view patterns; ///< Separated by blanks: "*.txt *.dat".
};

struct FileRequest {
    std::string_view title;
    /// Offered after "All Files (*.*)". The first of them is preselected.
    std::vector<FileKind> kinds;
    /// Added to a name that is typed without one: "txt".
    std::string_view defaultExtension;
};

/// Both start in the folder of the file chosen last.
std::optional<Path> chooseFileToOpen(const FileRequest& request);
std::optional<Path> chooseFileToSave(const FileRequest& request);
std::optional<Path> chooseBitmapToSave();

std::optional<Colour> chooseColour(Colour preset, std::string_view title = "Color");
/// A face or a size that the user leaves alone comes back as it went in, even if the dialog cannot show it.
std::optional<Font> chooseFont(const Font& preset);

/// The window that a dialog belongs to, if any.
QWidget* dialogParent();
/// Waits for the answer, and gives the focus back to the dialog's parent.
int runDialog(QDialog& dialog);

} // namespace bandscope
