/*
 * Edits the end colours and the mix mode in controls that hold their own copy of the settings.
 * loadColourRanges copies the model into the controls and storeColourRanges copies them back,
 * after which applyColourChange repaints what depends on them. "Undo" is a fresh load, so it
 * returns to the settings last applied. "Cancel" only hides the window, and edits stay in the
 * controls until the next load.
 */
#include "colour/windows/colour_window.h"

#include "colour/windows/curve_window.h"
#include "model/model.h"
#include "model/shell.h"
#include "model/status.h"
#include "platform/dialogs.h"

namespace bandscope {
namespace {

struct MixOption {
    MixMode mode;
    const char* name;
    const char* caption;
    Place place;
};

constexpr MixOption mixOptionTable[] = {
    {MixMode::average, "optMixAve", "Average", {240, 330, 2295, 285}},
    {MixMode::logicalOr, "optMixOr", "Logical OR", {2880, 330, 2295, 285}},
    {MixMode::minimum, "optMixMin", "Minimum intensity", {240, 660, 2295, 285}},
    {MixMode::maximum, "optMixMax", "Maximum intensity", {2880, 660, 2295, 285}},
    {MixMode::hsv, "optHSV", "HSV", {}},
};

void pickColour(Swatch& swatch)
{
    // Without a chosen colour the swatch keeps the one it has.
    if (const auto colour = chooseColour(swatch.colour(), "Set Colour"))
        swatch.setColour(*colour);
}

} // namespace

// The controls start with built-in defaults, not with the model's settings. loadColourRanges has
// to run before the user applies anything, or the defaults would overwrite the model.
frmColourRanges::frmColourRanges() : Form("frmColourRanges", "Colour Definition", {5865, 3690})
{
    for (std::size_t column = 0; column < columnCount; ++column)
        swatches[column] = addColumn(column);

    auto* const Frame4 = add<Frame>("Frame4", {120, 2010, 5625, 1065}, "Colour Mixing Mode");
    for (const auto& [mode, name, caption, place] : mixOptionTable) {
        auto* const option = addTo<OptionButton>(Frame4, name, place, caption, mode == MixMode::average);
        // Only a settings file can choose this mode; its option is there to keep it.
        if (mode == MixMode::hsv)
            option->hide();
        mixOptions.emplace_back(mode, option);
    }

    onClick(add<Button>("cmdUndo", {120, 3195, 1305, 375}, "Undo"), &frmColourRanges::loadColourRanges);
    onClick(add<Button>("cmdCancel", {1560, 3195, 1305, 375}, "Cancel"), [this] { hide(); });
    onClick(add<Button>("cmdApply", {3000, 3195, 1305, 375}, "Apply"), &frmColourRanges::cmdApply_Click);
    onClick(add<Button>("cmdOK", {4440, 3195, 1305, 375}, "OK"), &frmColourRanges::cmdOK_Click);
}

frmColourRanges::Swatches frmColourRanges::addColumn(std::size_t column)
{
    constexpr PerColumn<const char*> captions{"Left Column", "Middle Column", "Right Column"};
    const std::string number = std::to_string(column + 1);
    // The frames stand 1905 apart: the third begins at 120 + 3810 = 3930 and ends at 5745, which
    // leaves 120 to the edge of the window.
    const int left = 120 + 1905 * static_cast<int>(column);
    auto* const frame = add<Frame>("Frame" + number, {left, 60, 1815, 1875}, captions[column]);

    const auto addSwatch = [&](const char* end, int top, Colour colour) {
        auto* const swatch = addTo<Swatch>(frame, "picCol" + number + end, {120, top, 375, 375}, colour);
        // The handler runs long after addColumn has returned, so it captures the swatch pointer by
        // value, not by reference.
        onClick(addTo<Button>(frame, "cmdCol" + number + end, {600, top, 1095, 375}, "Set Colour"),
                [swatch] { pickColour(*swatch); });
        return swatch;
    };
    const ColourEnds defaults = defaultColourEnds[column];
    const Swatches added{addSwatch("Min", 405, defaults.low), addSwatch("Max", 885, defaults.high)};
    onClick(addTo<Button>(frame, "cmdCol" + number + "Def", {120, 1380, 1575, 375}, "Default"),
            [added, defaults] { added.show(defaults); });
    return added;
}

void frmColourRanges::Swatches::show(ColourEnds ends) const
{
    low->setColour(ends.low);
    high->setColour(ends.high);
}

void frmColourRanges::loadColourRanges()
{
    for (std::size_t column = 0; column < columnCount; ++column)
        swatches[column].show(model.mix.colourEnds[column]);
    for (const auto& [mode, option] : mixOptions) {
        if (mode == model.mix.mixMode)
            option->setChecked(true);
    }
}

void frmColourRanges::storeColourRanges() const
{
    for (std::size_t column = 0; column < columnCount; ++column)
        model.mix.colourEnds[column] = {swatches[column].low->colour(), swatches[column].high->colour()};
    // If no option is checked, the model keeps its mix mode.
    for (const auto& [mode, option] : mixOptions) {
        if (option->isChecked())
            model.mix.mixMode = mode;
    }
}

void frmColourRanges::cmdApply_Click()
{
    // The model has to be written first, because the repainting reads the end colours from there.
    storeColourRanges();
    applyColourChange();
}

void frmColourRanges::cmdOK_Click()
{
    cmdApply_Click();
    hide();
}

void applyColourChange()
{
    shell().redraw();
    setStatus("Updating Colour Scales");
    // curveEditors may have to create an editor here, whose constructor then paints its scale once
    // already.
    for (CurveEditor* const editor : curveEditors())
        editor->drawscale();
    shell().redrawPreview();
    setStatusReady();
}

} // namespace bandscope
