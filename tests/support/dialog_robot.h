#pragma once

#include "base/files.h"
#include "base/refusal.h"
#include "graphics/shapes.h"

#include <QDialog>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace bandscope {

/// Works Qt's real dialogs as they come up. Answers are queued beforehand, in the order of the dialogs.
/// A message with only an OK button needs none, and a file may always be overwritten.
class DialogRobot : public QObject {
public:
    /// Call it once there is an application.
    void start();

    void answerFile(const Path& path);
    void answerInput(const std::string& text);
    void answerQuestion(bool yes);
    void answerColour(Colour colour);
    void answerFont(const Font& font);
    void answerPrinter(const Path& pdf);
    /// Chooses a printer by its name, and may do more before it presses "Print".
    void answerQueue(const std::string& name, std::function<void(QDialog&)> meanwhile = {});
    /// Whichever dialog comes next.
    void cancel();
    /// Presses OK on it as it stands.
    void accept();

    /// The messages since the last call, which no longer count as unexpected.
    std::vector<std::string> takeMessages() { return std::exchange(messages_, {}); }
    /// What was left over or could not be answered. Empty when all went as queued.
    std::vector<std::string> mishaps() const;

    Icon lastIcon = Icon::none;
    /// Of every dialog answered from the queue: its title, or for an input box "prompt [default text]".
    std::vector<std::string> asked;
    /// If set, it answers when the queue is empty. Return false to cancel.
    std::function<bool(QDialog&)> improvise;

    static void enterFile(QDialog& dialog, const Path& path);

private:
    bool eventFilter(QObject* object, QEvent* event) override;
    void answer(QDialog& dialog);
    template <typename Dialog>
    void expect(std::function<void(Dialog&)> work);

    std::deque<std::function<void(QDialog&)>> answers_;
    std::vector<std::string> messages_;
    std::vector<std::string> mishaps_;
};

} // namespace bandscope
