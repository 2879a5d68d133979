#include "platform/dialogs.h"

#include "base/text.h"
#include "platform/conversions.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

namespace bandscope {
namespace {

QPointer<QWidget> latestParent;

QMessageBox::Icon iconFor(Icon icon)
{
    switch (icon) {
    case Icon::information: return QMessageBox::Information;
    case Icon::exclamation: return QMessageBox::Warning;
    case Icon::critical: return QMessageBox::Critical;
    default: return QMessageBox::NoIcon;
    }
}

std::optional<Path> chooseFile(const FileRequest& request, QFileDialog::AcceptMode mode)
{
    static QString lastFolder = QDir::currentPath();

    // Qt takes the patterns from the last brackets of a filter, and can be told not to show those.
    QStringList filters{"All Files (*.*) (*)"};
    for (const FileKind& kind : request.kinds)
        filters << toQt(kind.caption) + " (" + toQt(kind.patterns) + ")";

    QFileDialog dialog(dialogParent(), toQt(request.title), lastFolder);
    dialog.setObjectName("dlgFile");
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(1));
    dialog.setDefaultSuffix(toQt(request.defaultExtension));
    if (runDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};

    const QString name = dialog.selectedFiles().constFirst();
    lastFolder = QFileInfo(name).absolutePath();
    return toPath(name);
}

} // namespace

QWidget* dialogParent()
{
    QWidget* window = QApplication::activeWindow();
    // Straight after one dialog the focus has not come back yet, but the next belongs to the same window.
    if (!window || qobject_cast<QDialog*>(window))
        window = latestParent;
    // The splash may be gone before this one is answered.
    const bool lasts =
        window && window->isVisible() && !window->windowFlags().testFlag(Qt::FramelessWindowHint);
    return lasts ? window : nullptr;
}

int runDialog(QDialog& dialog)
{
    latestParent = dialog.parentWidget();
    const int answer = dialog.exec();
    // Some window managers pass over a tool window when they hand the focus back.
    if (latestParent && latestParent->isVisible())
        latestParent->activateWindow();
    return answer;
}

void messageBox(std::string_view text, Icon icon, std::string_view title)
{
    QMessageBox box(iconFor(icon), toQt(title), toQt(replaceAll(text, "\r", "\n")), QMessageBox::Ok,
                    dialogParent());
    // A file's name must not be taken for markup.
    box.setTextFormat(Qt::PlainText);
    runDialog(box);
}

bool askYesOrNo(std::string_view question)
{
    QMessageBox box(QMessageBox::Question, programName, toQt(question), QMessageBox::Yes | QMessageBox::No,
                    dialogParent());
    box.setDefaultButton(QMessageBox::No);
    return runDialog(box) == QMessageBox::Yes;
}

std::optional<std::string> inputBox(std::string_view prompt, std::string_view defaultText)
{
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(programName);
    dialog.setLabelText(toQt(prompt));
    dialog.setTextValue(toQt(defaultText));
    if (runDialog(dialog) != QDialog::Accepted)
        return {};
    return dialog.textValue().toStdString();
}

std::optional<Path> chooseFileToOpen(const FileRequest& request)
{
    return chooseFile(request, QFileDialog::AcceptOpen);
}

std::optional<Path> chooseFileToSave(const FileRequest& request)
{
    return chooseFile(request, QFileDialog::AcceptSave);
}

std::optional<Path> chooseBitmapToSave()
{
    return chooseFileToSave({"Export Bandscope as .bmp", {{"Pictures (*.bmp)", "*.bmp"}}, "bmp"});
}

std::optional<Colour> chooseColour(Colour preset, std::string_view title)
{
    QColorDialog dialog(toQColor(preset), dialogParent());
    dialog.setObjectName("dlgColour");
    dialog.setWindowTitle(toQt(title));
    if (runDialog(dialog) != QDialog::Accepted)
        return {};
    return toColour(dialog.selectedColor());
}

std::optional<Font> chooseFont(const Font& preset)
{
    constexpr double largestSize = 512;
    QFont font(toQt(preset.name));
    font.setStyleHint(QFont::SansSerif);
    // The dialog lists only faces that are installed, and the name may be another one for such a face.
    font.setFamily(QFontInfo(font).family());
    font.setPointSizeF(heldTo(preset.size, 1, largestSize));
    QFontDialog dialog(font, dialogParent());
    dialog.setObjectName("dlgFont");
    const QFont offered = dialog.currentFont();
    if (runDialog(dialog) != QDialog::Accepted)
        return {};

    const QFont chosen = dialog.selectedFont();
    const bool keepsSize = chosen.pointSizeF() == offered.pointSizeF() && preset.size == font.pointSizeF();
    return Font{chosen.family() == offered.family() ? preset.name : chosen.family().toStdString(),
                keepsSize ? preset.size : chosen.pointSizeF()};
}

} // namespace bandscope
