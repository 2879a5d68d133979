/*
 * Answers the dialogs that the program opens, in place of a user. An event filter on the
 * application notices each dialog as it is shown, and a timer then runs the answer inside the
 * dialog's own event loop. Tests queue their answers beforehand, because the command that opens a
 * modal dialog does not return until it is closed. Answers are used first in, first out, and
 * whatever does not fit is kept for mishaps.
 */
#include "support/dialog_robot.h"

#include "platform/conversions.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>

namespace bandscope {
namespace {

// Questions have no icon of their own here and come out as none.
Icon iconOf(const QMessageBox& box)
{
    switch (box.icon()) {
    case QMessageBox::Information: return Icon::information;
    case QMessageBox::Warning: return Icon::exclamation;
    case QMessageBox::Critical: return Icon::critical;
    default: return Icon::none;
    }
}

// True for a box raised over another dialog, such as a file dialog asking whether to overwrite.
bool belongsToDialog(const QWidget& box)
{
    return box.parentWidget() && qobject_cast<QDialog*>(box.parentWidget()->window());
}

// An input dialog gives its label and present value, as in "Width [2.5]", so a test can check the
// value offered too.
std::string describe(const QDialog& dialog)
{
    if (const auto* const input = qobject_cast<const QInputDialog*>(&dialog))
        return (input->labelText() + " [" + input->textValue() + "]").toStdString();
    if (const auto* const box = qobject_cast<const QMessageBox*>(&dialog))
        return box->text().toStdString();
    return dialog.windowTitle().toStdString();
}

} // namespace

// The application object must exist by now.
void DialogRobot::start()
{
    qApp->installEventFilter(this);
}

// If the dialog is of another type the answer is used up without doing anything. The dialog then
// stays open, and answer reports it.
template <typename Dialog>
void DialogRobot::expect(std::function<void(Dialog&)> work)
{
    answers_.push_back([work](QDialog& dialog) {
        if (auto* const expected = qobject_cast<Dialog*>(&dialog))
            work(*expected);
    });
}

void DialogRobot::enterFile(QDialog& dialog, const Path& path)
{
    // The printer dialog's last destination is the PDF file.
    if (auto* const printers = dialog.findChild<QComboBox*>("printers"))
        printers->setCurrentIndex(printers->count() - 1);
    // The field is called fileNameEdit in Qt's file dialog and filename in its printer dialog, so
    // one function serves both.
    for (const char* const name : {"fileNameEdit", "filename"}) {
        if (auto* const box = dialog.findChild<QLineEdit*>(name))
            box->setText(toQt(pathText(path)));
    }
    dialog.accept();
}

void DialogRobot::answerFile(const Path& path)
{
    expect<QFileDialog>([path](QFileDialog& dialog) { enterFile(dialog, path); });
}

void DialogRobot::answerPrinter(const Path& pdf)
{
    expect<QPrintDialog>([pdf](QPrintDialog& dialog) { enterFile(dialog, pdf); });
}

void DialogRobot::answerQueue(const std::string& name, std::function<void(QDialog&)> meanwhile)
{
    expect<QPrintDialog>([name, meanwhile](QPrintDialog& dialog) {
        auto* const printers = dialog.findChild<QComboBox*>("printers");
        printers->setCurrentText(toQt(name));
        // A printer that is not in the list leaves the choice as it was. Returning with the dialog
        // still open gets that reported, instead of printing elsewhere.
        if (printers->currentText() != toQt(name))
            return;
        // Runs while the dialog is still open, so a test can act in the midst of printing.
        if (meanwhile)
            meanwhile(dialog);
        dialog.accept();
    });
}

void DialogRobot::answerInput(const std::string& text)
{
    expect<QInputDialog>([text](QInputDialog& dialog) {
        dialog.setTextValue(toQt(text));
        dialog.accept();
    });
}

void DialogRobot::answerQuestion(bool yes)
{
    expect<QMessageBox>(
        [yes](QMessageBox& box) { box.button(yes ? QMessageBox::Yes : QMessageBox::No)->click(); });
}

void DialogRobot::answerColour(Colour colour)
{
    expect<QColorDialog>([colour](QColorDialog& dialog) {
        dialog.setCurrentColor(toQColor(colour));
        dialog.accept();
    });
}

void DialogRobot::answerFont(const Font& font)
{
    expect<QFontDialog>([font](QFontDialog& dialog) {
        dialog.setCurrentFont(QFont(toQt(font.name), qRound(font.size)));
        dialog.accept();
    });
}

void DialogRobot::cancel()
{
    // Fits a dialog of any type, as does accept below.
    expect<QDialog>(&QDialog::reject);
}

void DialogRobot::accept()
{
    expect<QDialog>(&QDialog::accept);
}

// Messages that no test has taken and answers that no dialog has used count as mishaps too.
std::vector<std::string> DialogRobot::mishaps() const
{
    std::vector<std::string> all = mishaps_;
    for (const std::string& message : messages_)
        all.push_back("unexpected message: " + message);
    if (!answers_.empty())
        all.push_back(std::to_string(answers_.size()) + " expected dialogs never came");
    return all;
}

bool DialogRobot::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        // At the Show event the dialog is not ready to be closed, so the answer waits for the
        // event loop. With the dialog as context, the timer lapses if the dialog is destroyed
        // first.
        if (auto* const dialog = qobject_cast<QDialog*>(object))
            QTimer::singleShot(0, dialog, [this, dialog] { answer(*dialog); });
    }
    return false;
}

void DialogRobot::answer(QDialog& dialog)
{
    auto* const box = qobject_cast<QMessageBox*>(&dialog);
    // A box with one button only tells something: it is recorded and closed without using up an
    // answer.
    if (box && box->buttons().size() == 1) {
        messages_.push_back(describe(dialog));
        lastIcon = iconOf(*box);
        box->buttons().constFirst()->click();
    } else if (box && belongsToDialog(*box)) {
        // Confirms a follow-up question of a dialog that has been answered already, again without
        // using up an answer.
        box->button(QMessageBox::Yes)->click();
    } else if (!answers_.empty()) {
        asked.push_back(describe(dialog));
        // The answer leaves the queue before it runs, because it may bring up another dialog,
        // which must find the next answer in front.
        const auto work = std::move(answers_.front());
        answers_.pop_front();
        work(dialog);
    } else if (improvise && !improvise(dialog)) {
        dialog.reject();
    }

    // Still being visible means that nothing above closed it. Rejecting it lets the command
    // return, where the test would otherwise hang.
    if (dialog.isVisible()) {
        mishaps_.push_back("no fitting answer for: " + describe(dialog));
        dialog.reject();
    }
}

} // namespace bandscope
