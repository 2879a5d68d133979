/*
 * Adapts Qt's widgets to UTF-8 text, fixed places in twips and particular rules for focus and
 * selection. A control is constructed first and then given its geometry by setPlace(), which fits
 * the caption to the room it finds by wrapping it or by enlarging the control. Text boxes decide
 * on a focus event what is selected and may swallow the click that follows. Colours are kept in
 * the widgets' palettes and not in fields of their own.
 */
#include "platform/controls.h"

#include "base/number_text.h"
#include "base/text.h"

#include <QFocusEvent>
#include <QScrollBar>

#include <algorithm>

namespace bandscope {
namespace {

/// Between a button's caption and its two sides.
constexpr int buttonPadding = 6;

// Fills each line with as many words as fit and breaks only at spaces. A single word wider than
// the width gets a line to itself and still sticks out, so callers have to measure the result.
QString wrapped(const QString& caption, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    for (const QString& word : caption.split(' ')) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + ' ' + word) <= width)
            lines.last() += ' ' + word;
        else
            lines << word;
    }
    return lines.join('\n');
}

// Takes the larger value in each direction, so a control never shrinks here and a 0 leaves that
// direction as it is.
void growTo(QWidget& control, QSize needed)
{
    control.resize(control.size().expandedTo(needed));
}

// Measures against the label's present size, so the geometry must be set before. Wrapping is tried
// first; the label is widened only if the wrapped lines would exceed its width or height.
void fitCaption(QLabel& label)
{
    const QFontMetrics metrics = label.fontMetrics();
    const int lacking = metrics.horizontalAdvance(label.text()) - label.width();
    const QSize whenWrapped = metrics.size(0, wrapped(label.text(), metrics, label.width()));
    if (lacking > 0 && whenWrapped.boundedTo(label.size()) == whenWrapped) {
        label.setWordWrap(true);
    } else if (lacking > 0) {
        // The edge or centre that the text is aligned to stays where it is. With 10 pixels
        // lacking, a left-aligned label grows 10 to the right, a right-aligned one 10 to the left,
        // and a centred one 5 to each side.
        const Qt::Alignment alignment = label.alignment();
        const int shift = alignment & Qt::AlignRight     ? lacking
                          : alignment & Qt::AlignHCenter ? lacking / 2
                                                         : 0;
        label.setGeometry(label.geometry().adjusted(-shift, 0, lacking - shift, 0));
    }
    growTo(label, {0, metrics.height()});
}

/// Coming back from a menu or from another window is not a new visit to a box.
bool isNewVisit(const QFocusEvent& event)
{
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::MenuBarFocusReason &&
           event.reason() != Qt::ActiveWindowFocusReason;
}

QString withLineFeeds(std::string_view text)
{
    return toQt(replaceAll(text, crlf, "\n"));
}

} // namespace

// The geometry comes first because the fitting below compares captions with it. A button's caption
// is read back with its line breaks turned into spaces, and so is wrapped afresh for the new size.
// Controls of other kinds keep exactly the place given.
void setPlace(QWidget& control, Place place)
{
    control.setGeometry(toPixels(place));
    if (auto* const label = dynamic_cast<Label*>(&control))
        fitCaption(*label);
    else if (auto* const button = dynamic_cast<Button*>(&control))
        button->setCaption(button->caption());
    else if (dynamic_cast<CheckBox*>(&control) || dynamic_cast<OptionButton*>(&control))
        growTo(control, {control.sizeHint().width(), 0});
}

Label::Label(QWidget* parent, std::string_view caption, Qt::Alignment alignment) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(alignment | Qt::AlignTop);
    setCaption(caption);
    // A label may overlap the control beside it, which must still get its clicks.
    lower();
}

void Label::setTextColour(Colour colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, toQColor(colour));
    setPalette(colours);
}

Button::Button(QWidget* parent, std::string_view caption) : QPushButton(toQt(caption), parent) {}

// Wraps only if the button is at least two text lines high: with a line height of 13 that takes 26
// pixels. The button then grows if the text still does not fit, and a shorter caption later does
// not shrink it again. The constructor sets its text without any of this, so fitting starts with
// setPlace().
void Button::setCaption(std::string_view caption)
{
    const QFontMetrics metrics = fontMetrics();
    const bool roomToWrap = height() >= 2 * metrics.height();
    setText(roomToWrap ? wrapped(toQt(caption), metrics, width() - buttonPadding) : toQt(caption));
    if (!caption.empty())
        growTo(*this, metrics.size(Qt::TextShowMnemonic, text()) + QSize(buttonPadding, 0));
}

CheckBox::CheckBox(QWidget* parent, std::string_view caption, bool checked) : QCheckBox(toQt(caption), parent)
{
    setChecked(checked);
}

OptionButton::OptionButton(QWidget* parent, std::string_view caption, bool selected)
    : QRadioButton(toQt(caption), parent)
{
    setChecked(selected);
}

TextBox::TextBox(QWidget* parent, std::string_view contents, Qt::Alignment alignment, OnFocus onFocus)
    : QLineEdit(parent), onFocus_(onFocus)
{
    setAlignment(alignment | Qt::AlignVCenter);
    setContents(contents);
}

void TextBox::setContents(std::string_view contents)
{
    // setText() also clears isModified(), which focusInEvent() relies on.
    setText(toQt(contents));
    // Of a text too long for its box, the beginning matters most.
    setCursorPosition(0);
}

double TextBox::number() const
{
    return leadingNumber(contents());
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    // The base class may select everything itself, as it does after the Tab key, so it runs first
    // and the choice below has the last word.
    QLineEdit::focusInEvent(event);
    // A box that has the focus when its window is activated counts as visited while its text is
    // unedited. Once the user has typed, coming back to the window leaves caret and selection
    // alone.
    const bool firstOfWindow = event->reason() == Qt::ActiveWindowFocusReason && !isModified();
    if (!isNewVisit(*event) && !firstOfWindow)
        return;
    if (onFocus_ == OnFocus::selectAllText)
        selectAll();
    else
        deselect();
    focusCameByMouse_ = event->reason() == Qt::MouseFocusReason;
}

// The flag is cleared by the first press, so only the click that brought the focus is swallowed,
// and a second one places the caret as usual.
void TextBox::mousePressEvent(QMouseEvent* event)
{
    // The click that brought the focus would undo the selection.
    if (!std::exchange(focusCameByMouse_, false) || onFocus_ == OnFocus::placeCaret)
        QLineEdit::mousePressEvent(event);
}

ComboBox::ComboBox(QWidget* parent, const std::vector<std::string_view>& items, OnFocus onFocus)
    : QComboBox(parent)
{
    setLineEdit(new TextBox(this, {}, Qt::AlignLeft, onFocus));
    // Otherwise pressing Enter would add the typed text to the list.
    setInsertPolicy(NoInsert);
    // Completion would turn a typed "0" into "0.0".
    setCompleter(nullptr);
    for (const std::string_view item : items)
        addItem(toQt(item));
}

void ComboBox::setContents(std::string_view contents)
{
    // A text that is not in the list gives index -1, which selects no item. This must come before
    // setEditText(), since changing the index overwrites the edit text.
    setCurrentIndex(findText(toQt(contents)));
    setEditText(toQt(contents));
    lineEdit()->setCursorPosition(0);
}

ListBox::ListBox(QWidget* parent, SelectionMode mode) : QListWidget(parent)
{
    setSelectionMode(mode);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void ListBox::addEntry(std::string_view text)
{
    // A channel's title may be a whole line of a file, and one of millions of bytes takes seconds to lay out.
    constexpr std::size_t mostShownBytes = 1000;
    addItem(toQt(beginningOf(text, mostShownBytes)));
}

void ListBox::select(std::size_t index)
{
    // An index past the end leaves the selection as it was, so offer() works with an empty list
    // too. The comparison is between signed and unsigned, which std::cmp_less gets right.
    if (std::cmp_less(index, count()))
        setCurrentRow(static_cast<int>(index), QItemSelectionModel::ClearAndSelect);
}

std::optional<std::size_t> ListBox::selectedIndex() const
{
    const std::vector<std::size_t> indices = selectedIndices();
    return indices.empty() ? std::nullopt : std::optional(indices.front());
}

std::vector<std::size_t> ListBox::selectedIndices() const
{
    std::vector<std::size_t> indices;
    for (const QModelIndex& index : selectedIndexes())
        indices.push_back(static_cast<std::size_t>(index.row()));
    // Qt returns the selected indexes in no promised order, and selectedIndex() takes the front
    // one as the first in the list.
    std::ranges::sort(indices);
    return indices;
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const
{
    // In a list of one choice, neither a Ctrl-click nor a click below the entries may leave it without one.
    if (selectionMode() == SingleSelection)
        return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
    return QListWidget::selectionCommand(index, event);
}

TextArea::TextArea(QWidget* parent, std::string_view contents) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // setReadOnly() sets interaction flags of its own, so these must come after it.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(NoWrap);
    setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    setContents(contents);
}

// Every line feed becomes CR LF, including those that were passed in as a lone line feed.
std::string TextArea::contents() const
{
    return replaceAll(toPlainText().toStdString(), "\n", crlf);
}

void TextArea::setContents(std::string_view contents)
{
    setPlainText(withLineFeeds(contents));
}

void TextArea::append(std::string_view text)
{
    // A separate cursor inserts the text, so the user's own selection is not replaced. No line
    // break is added; the text must bring its own.
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(withLineFeeds(text));
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

Swatch::Swatch(QWidget* parent, Colour colour) : QFrame(parent)
{
    setFrameStyle(Panel | Sunken);
    // Without this a child widget does not paint its Window colour, which is where setColour()
    // puts the colour and colour() reads it.
    setAutoFillBackground(true);
    setColour(colour);
}

void Swatch::setColour(Colour colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(colour));
    setPalette(colours);
}

// The old state is read before the pointer changes. Of two nested on one widget, the inner finds
// it busy and leaves it so, and the outer resets it. The widget must outlive this object, which
// keeps a reference.
BusyPointer::BusyPointer(QWidget& widget)
    : widget_(widget), wasBusy_(widget.cursor().shape() == Qt::BusyCursor)
{
    widget.setCursor(Qt::BusyCursor);
}

BusyPointer::~BusyPointer()
{
    if (!wasBusy_)
        widget_.unsetCursor();
}

} // namespace bandscope
