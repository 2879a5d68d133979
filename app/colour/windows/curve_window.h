#pragma once

#include "colour/curve_editing.h"
#include "platform/form.h"
#include "platform/picture.h"

namespace bandscope {

/// Edits the transfer curve of one colour column. Every change goes straight into the model.
class CurveEditor : public Form {
public:
    /// Repaints the colour scale strip.
    void drawscale();
    /// Makes the controls show the column's kind, flags and band count, without changing the curve. What
    /// was drawn or half placed for an earlier curve goes.
    void showCurveSettings();

protected:
    explicit CurveEditor(std::size_t colourColumn);

private:
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Check1_Click();
    void Check2_Click();
    void Text1_LostFocus();
    void Picture1_MouseDown(Point pixel);
    void Picture1_MouseMove(Point pixel);

    ColumnCurve& curve() const;
    void enableStepControls();
    CurvePoint pointAt(Point pixel) const;
    Surface& clearedCurvePicture();

    std::size_t column;
    Colour pointColour;
    SigmoidPoints sigmoidPoints;

    OptionButton* Option1;
    OptionButton* Option2;
    OptionButton* Option3;
    CheckBox* Check1;
    CheckBox* Check2;
    Label* Label1;
    TextBox* Text1;
    Picture* Picture1;
    Picture* Picture2;
    Label* Label3;
    Label* Label5;
};

struct frmRed : CurveEditor {
    frmRed() : CurveEditor(0) {}
};

struct frmGreen : CurveEditor {
    frmGreen() : CurveEditor(1) {}
};

struct frmBlue : CurveEditor {
    frmBlue() : CurveEditor(2) {}
};

/// From left to right. Those that do not exist are created hidden.
PerColumn<CurveEditor*> curveEditors();

} // namespace bandscope
