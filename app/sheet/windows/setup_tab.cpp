/*
 * Builds the labelled controls of a setup tab and ties each to a variable. A tie is a pair of
 * functions, one that shows the variable in the control and one that reads it back, and the add
 * methods append one for each field. showFields and readFields run them in the order in which the
 * controls were added. Typing alone changes no variable.
 */
#include "sheet/windows/setup_tab.h"

#include "sheet/page_setup.h"

namespace bandscope {

void SetupTab::showFields() const
{
    for (const Tie& tie : ties_)
        tie.show();
}

void SetupTab::readFields() const
{
    // A refused count leaves by an exception, when the fields before it have already been read.
    // The caller must therefore not use the variables after a refusal.
    for (const Tie& tie : ties_)
        tie.read();
}

template <typename Control, typename... Arguments>
Control* SetupTab::addLabelled(const FieldSlot& slot, Arguments&&... arguments)
{
    constexpr int gap = 60;
    const Place place = slot.place;
    auto* const label = Form::addTo<Label>(
        this, slot.name + "Label",
        {slot.labelLeft, place.top, place.left - slot.labelLeft - gap, place.height}, slot.label);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return Form::addTo<Control>(this, slot.name, place, std::forward<Arguments>(arguments)...);
}

TextBox* SetupTab::addBox(const FieldSlot& slot)
{
    return addLabelled<TextBox>(slot, "", slot.alignment, slot.onFocus);
}

TextBox* SetupTab::addText(const FieldSlot& slot, std::string& field)
{
    TextBox* const box = addBox(slot);
    ties_.push_back({[box, &field] { box->setContents(field); }, [box, &field] { field = box->contents(); }});
    return box;
}

TextBox* SetupTab::addNumber(const FieldSlot& slot, double& field, std::string (*shown)(double))
{
    TextBox* const box = addBox(slot);
    const auto read = [box, &field, shown] {
        // A variable of 0.123456 shown to four places reads 0.1235. Left untouched, the box
        // matches that text and the variable keeps its full value.
        if (box->contents() != shown(field))
            field = box->number();
    };
    ties_.push_back({[box, &field, shown] { box->setContents(shown(field)); }, read});
    return box;
}

void SetupTab::addNumber(const FieldSlot& slot, float& field)
{
    TextBox* const box = addBox(slot);
    ties_.push_back({[box, &field] { box->setContents(plainNumber(field)); },
                     [box, &field] { field = toSingle(box->number()); }});
}

void SetupTab::addCount(const FieldSlot& slot, std::int16_t& field, double (*whole)(double))
{
    TextBox* const box = addBox(slot);
    // The label is copied because the slot may be gone when the tie runs. It and the caption tell
    // the user which box was refused.
    const auto read = [this, box, &field, whole, label = slot.label] {
        field = tickCount(whole(box->number()), label, caption_);
    };
    ties_.push_back({[box, &field] { box->setContents(std::to_string(field)); }, read});
}

void SetupTab::addCombo(const FieldSlot& slot, const std::vector<std::string_view>& items, std::string& field)
{
    auto* const combo = addLabelled<ComboBox>(slot, items, slot.onFocus);
    ties_.push_back(
        {[combo, &field] { combo->setContents(field); }, [combo, &field] { field = combo->contents(); }});
}

Swatch* SetupTab::addPatch(const FieldSlot& slot, Colour& field)
{
    // Red stands only until showFields sets the variable's colour.
    auto* const patch = addLabelled<Swatch>(slot, colours::red);
    ties_.push_back(
        {[patch, &field] { patch->setColour(field); }, [patch, &field] { field = patch->colour(); }});
    return patch;
}

CheckBox* SetupTab::addCheck(std::string_view name, Place place, std::string_view caption, bool& field)
{
    auto* const check = Form::addTo<CheckBox>(this, name, place, caption);
    ties_.push_back(
        {[check, &field] { check->setChecked(field); }, [check, &field] { field = check->isChecked(); }});
    return check;
}

void SetupTab::tie(OptionButton* first, OptionButton* second, bool& field)
{
    // Only one button is set and only the second is read, which relies on the two excluding each
    // other.
    ties_.push_back({[first, second, &field] { (field ? second : first)->setChecked(true); },
                     [second, &field] { field = second->isChecked(); }});
}

} // namespace bandscope
