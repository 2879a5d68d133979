#pragma once

#include "base/number_text.h"
#include "platform/form.h"

#include <cstdint>

namespace bandscope {

/// Where a control stands, and the label to its left.
struct FieldSlot {
    std::string name;
    std::string label;
    int labelLeft = 0;
    Place place;
    Qt::Alignment alignment = Qt::AlignLeft;
    OnFocus onFocus = OnFocus::selectAllText;
};

/// One tab of the print setup. Each control is tied to a variable, which must outlive it.
class SetupTab : public QWidget {
public:
    SetupTab(QWidget* parent, std::string_view caption) : QWidget(parent), caption_(caption) {}

    void showFields() const;
    /// Refuses a count that its variable cannot hold.
    void readFields() const;

    TextBox* addText(const FieldSlot& slot, std::string& field);
    /// A box may show fewer digits than its variable has, so it is read only if its text differs from that.
    TextBox* addNumber(const FieldSlot& slot, double& field, std::string (*shown)(double) = plainNumber);
    void addNumber(const FieldSlot& slot, float& field);
    void addCount(const FieldSlot& slot, std::int16_t& field, double (*whole)(double));
    void addCombo(const FieldSlot& slot, const std::vector<std::string_view>& items, std::string& field);
    Swatch* addPatch(const FieldSlot& slot, Colour& field);
    CheckBox* addCheck(std::string_view name, Place place, std::string_view caption, bool& field);
    /// The field tells whether the second is the selected one.
    void tie(OptionButton* first, OptionButton* second, bool& field);

private:
    struct Tie {
        std::function<void()> show;
        std::function<void()> read;
    };

    template <typename Control, typename... Arguments>
    Control* addLabelled(const FieldSlot& slot, Arguments&&... arguments);
    TextBox* addBox(const FieldSlot& slot);

    std::string caption_;
    std::vector<Tie> ties_;
};

} // namespace bandscope
