#pragma once

#include "platform/conversions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <ranges>
#include <vector>

namespace bandscope {

// Qt's widgets, speaking UTF-8 and behaving as the windows expect. Form::add makes and places them.

/// Gives a control its place. A caption that does not fit there wraps, or the control grows.
void setPlace(QWidget& control, Place place);

class Label : public QLabel {
public:
    explicit Label(QWidget* parent, std::string_view caption = {}, Qt::Alignment alignment = Qt::AlignLeft);

    std::string caption() const { return text().toStdString(); }
    void setCaption(std::string_view caption) { setText(toQt(caption)); }
    void setTextColour(Colour colour);
};

class Button : public QPushButton {
public:
    explicit Button(QWidget* parent, std::string_view caption = {});

    std::string caption() const { return text().replace('\n', ' ').toStdString(); }
    void setCaption(std::string_view caption);
};

class CheckBox : public QCheckBox {
public:
    CheckBox(QWidget* parent, std::string_view caption, bool checked = false);
};

/// The options that share a parent form one group.
class OptionButton : public QRadioButton {
public:
    OptionButton(QWidget* parent, std::string_view caption, bool selected = false);
};

class Frame : public QGroupBox {
public:
    explicit Frame(QWidget* parent, std::string_view caption = {}) : QGroupBox(toQt(caption), parent) {}
};

/// What a box does with its text when it receives the focus, by key or by mouse.
enum class OnFocus { selectAllText, placeCaret };

class TextBox : public QLineEdit {
public:
    explicit TextBox(QWidget* parent, std::string_view contents = {}, Qt::Alignment alignment = Qt::AlignLeft,
                     OnFocus onFocus = OnFocus::selectAllText);

    std::string contents() const { return text().toStdString(); }
    void setContents(std::string_view contents);
    /// The number that the text begins with, or 0.
    double number() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    OnFocus onFocus_;
    bool focusCameByMouse_ = false;
};

/// Any text may be typed; the list only offers some.
class ComboBox : public QComboBox {
public:
    ComboBox(QWidget* parent, const std::vector<std::string_view>& items, OnFocus onFocus);

    std::string contents() const { return currentText().toStdString(); }
    void setContents(std::string_view contents);
};

class ListBox : public QListWidget {
public:
    explicit ListBox(QWidget* parent, SelectionMode mode = SingleSelection);

    /// Replaces the entries. None is selected afterwards.
    void setItems(const std::ranges::range auto& items)
    {
        clear();
        for (const std::string_view item : items)
            addEntry(item);
    }

    /// Replaces the entries and selects the first.
    void offer(const std::ranges::range auto& items)
    {
        setItems(items);
        select(0);
    }

    /// Makes this entry, if it exists, the current and only selected one.
    void select(std::size_t index);
    /// The first selected entry.
    std::optional<std::size_t> selectedIndex() const;
    /// In list order.
    std::vector<std::size_t> selectedIndices() const;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    void addEntry(std::string_view text);
};

/// Read-only lines of text, with scroll bars.
class TextArea : public QPlainTextEdit {
public:
    explicit TextArea(QWidget* parent, std::string_view contents = {});

    /// Lines end in CR LF.
    std::string contents() const;
    void setContents(std::string_view contents);
    /// Adds to the last line and scrolls there. The cost does not depend on what is there already.
    void append(std::string_view text);
};

/// A patch of one colour.
class Swatch : public QFrame {
public:
    Swatch(QWidget* parent, Colour colour);

    Colour colour() const { return toColour(palette().color(QPalette::Window)); }
    void setColour(Colour colour);
};

/// Shows the arrow and hourglass over a window or control until the scope ends.
class [[nodiscard]] BusyPointer {
public:
    explicit BusyPointer(QWidget& widget);
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    QWidget& widget_;
    bool wasBusy_;
};

} // namespace bandscope
