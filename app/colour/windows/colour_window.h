#pragma once

#include "model/colour_settings.h"
#include "platform/form.h"

namespace bandscope {

/// Edits the end colours and the mix mode. Nothing reaches the model before "Apply" or "OK".
class frmColourRanges : public Form {
public:
    frmColourRanges();

    void loadColourRanges();

private:
    struct Swatches {
        Swatch* low;
        Swatch* high;

        void show(ColourEnds ends) const;
    };

    Swatches addColumn(std::size_t column);
    void storeColourRanges() const;
    void cmdApply_Click();
    void cmdOK_Click();

    PerColumn<Swatches> swatches;
    std::vector<std::pair<MixMode, OptionButton*>> mixOptions;
};

/// Brings the strip, the three colour scales and the preview up to date with the colour settings.
void applyColourChange();

} // namespace bandscope
