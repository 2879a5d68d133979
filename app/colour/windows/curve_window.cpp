/*
 * Runs the three curve editors, which share one class and differ only in their layout and column.
 * The handlers write straight into the column's curve in the model and then, where its look has
 * changed, repaint the scale strip with drawscale. Quadratic and sigmoid curves take their shape
 * from clicks in the picture, while straight and stepped ones need only the controls.
 * showCurveSettings goes the other way, from the model to the controls, and has to run whenever
 * the curve was changed from elsewhere.
 */
#include "colour/windows/curve_window.h"

#include "base/number_text.h"
#include "colour/transfer.h"
#include "model/model.h"
#include "model/shell.h"

namespace bandscope {
namespace {

/// All that differs between the three editors. Lengths are twips.
struct Layout {
    const char* name;
    const char* caption;
    Colour pointColour;
    int top;
    int height;
    int curveHeight;
    Place strip;
    int numberTop;
    int numberBoxLeft;
    int okTop;
};

constexpr PerColumn<Layout> layouts{{
    {"frmRed", "Left Distribution", colours::red, 0, 2370, 1815, {0, 1965, 1815, 375}, 1920, 2760, 1440},
    {"frmGreen",
     "Middle Distribution",
     colours::green,
     2700,
     2250,
     1695,
     {-120, 1845, 1935, 375},
     1920,
     2760,
     1440},
    {"frmBlue",
     "Right Distribution",
     colours::blue,
     5400,
     2370,
     1815,
     {-120, 1965, 1935, 375},
     2040,
     2640,
     1680},
}};

constexpr int insideWidth = 3675;
constexpr int screenMargin = 100;
constexpr Colour pictureBackground = rgb(15, 0, 0);

// The number is held to the limits before the cast, since converting a double that does not fit an
// int16_t is undefined. A count of 0 passes here and is raised to 1 by bandedIntensity.
std::int16_t bandCount(double whole)
{
    return static_cast<std::int16_t>(heldTo(whole, 0, mostBands));
}

} // namespace

// The initialiser of pointColour reads column, so column has to stay declared before it in the
// class.
CurveEditor::CurveEditor(std::size_t colourColumn)
    : Form(layouts[colourColumn].name, layouts[colourColumn].caption,
           {insideWidth, layouts[colourColumn].height}),
      column(colourColumn), pointColour(layouts[column].pointColour)
{
    const Layout& own = layouts[column];
    Option1 = add<OptionButton>("Option1", {1920, 0, 1215, 375}, "Linear", true);
    Option2 = add<OptionButton>("Option2", {1920, 360, 1215, 375}, "Quadratic");
    Option3 = add<OptionButton>("Option3", {1920, 720, 1215, 375}, "Sigmoid");
    Check1 = add<CheckBox>("Check1", {1920, 1080, 1215, 495}, "Reversed");
    Check2 = add<CheckBox>("Check2", {1920, 1560, 1215, 375}, "Steps");
    Label1 = add<Label>("Label1", {1920, own.numberTop + 45, 720, 210}, "Number");
    Text1 = add<TextBox>("Text1", {own.numberBoxLeft, own.numberTop, 375, 285}, "4", Qt::AlignLeft,
                         OnFocus::placeCaret);
    auto* const Command1 = add<Button>("Command1", {3240, own.okTop, 375, 615}, "OK");
    Picture1 = add<Picture>("Picture1", {0, 0, 1815, own.curveHeight}, pictureBackground);
    Picture2 = add<Picture>("Picture2", own.strip, pictureBackground);

    const auto addReadOut = [&](const char* name, int left, int width, Qt::Alignment alignment) {
        auto* const label = add<Label>(name, {}, "", alignment);
        QFont tiny("MS Serif");
        tiny.setStyleHint(QFont::Serif);
        tiny.setPixelSize(8);
        label->setFont(tiny);
        label->setGeometry(toPixels(Place{left, own.curveHeight - 15, width, 165}));
        return label;
    };
    Label3 = addReadOut("Label3", 0, 855, Qt::AlignLeft);
    Label5 = addReadOut("Label5", 840, 975, Qt::AlignRight);

    onClick(Option1, &CurveEditor::Option1_Click);
    onClick(Option2, &CurveEditor::Option2_Click);
    onClick(Option3, &CurveEditor::Option3_Click);
    onClick(Check1, &CurveEditor::Check1_Click);
    onClick(Check2, &CurveEditor::Check2_Click);
    onLostFocus(Text1, &CurveEditor::Text1_LostFocus);
    onClick(Command1, [] { shell().redraw(); });
    onMouseDown(Picture1, &CurveEditor::Picture1_MouseDown);
    onMouseMove(Picture1, &CurveEditor::Picture1_MouseMove);
    onClick(Picture2, &CurveEditor::drawscale);

    moveTo(screenSize().width - insideWidth - screenMargin, own.top);
    // Clicks and mouse moves are turned into curve coordinates through this scale, so it is set
    // before the window can receive any.
    Picture1->surface().setScale(curveScale);
    // drawscale reads the option, the steps box and the number from the controls, so these must
    // show the model's settings first.
    showCurveSettings();
    drawscale();
}

void CurveEditor::drawscale()
{
    // A copy, so that painting leaves the model alone. The kind, the steps and their number come
    // from the controls, but the coefficients and the reversed flag from the model, which handlers
    // therefore have to update before they call this.
    ColumnCurve shown = curve();
    // Linear needs no case of its own, because a straight line is drawn from its polynomial
    // coefficients like a quadratic.
    shown.curveKind = Option3->isChecked() ? CurveKind::sigmoid : CurveKind::quadratic;
    shown.curveStepped = Check2->isChecked();
    shown.curveSteps = bandCount(std::floor(Text1->number()));
    drawColourScale(Picture2->surface(), shown, model.mix.colourEnds[column]);
}

void CurveEditor::showCurveSettings()
{
    const ColumnCurve& stored = curve();
    // With its signals blocked, a button cannot set off a handler that would write into the curve
    // being shown. The blocker lifts this again when it goes out of scope.
    const auto setQuietly = [](QAbstractButton* button, bool checked) {
        const QSignalBlocker quiet(button);
        button->setChecked(checked);
    };
    setQuietly(stored.curveKind == CurveKind::linear ? Option1
               : stored.isPolynomial()               ? Option2
                                                     : Option3,
               true);
    setQuietly(Check1, stored.curveReversed);
    setQuietly(Check2, stored.curveStepped);
    // For a curve without steps the box keeps its earlier number, which Check2_Click stores when
    // steps are switched on.
    if (stored.curveStepped)
        Text1->setContents(std::to_string(stored.curveSteps));
    enableStepControls();
    Picture1->clear();
    sigmoidPoints.restart();
}

void CurveEditor::Option1_Click()
{
    sigmoidPoints.restart();
    curve().curveKind = CurveKind::linear;
    // This fills in the coefficients, so it has to come before both the strip and the picture are
    // drawn.
    makeStraight(curve(), Check1->isChecked());
    drawscale();
    drawCubicCurve(clearedCurvePicture(), curve(), pointColour);
}

void CurveEditor::Option2_Click()
{
    sigmoidPoints.restart();
    // Only the kind changes. The coefficients stay as they were until a click in the picture
    // places a point, so nothing is redrawn yet.
    curve().curveKind = CurveKind::quadratic;
}

void CurveEditor::Option3_Click()
{
    curve().curveKind = CurveKind::sigmoid;
}

void CurveEditor::Check1_Click()
{
    curve().curveReversed = Check1->isChecked();
    // Bands follow the stored flag at once, while a straight line holds its direction in its
    // coefficients and must be made anew. For a quadratic the flag is passed along with the next
    // point placed.
    if (Check2->isChecked()) {
        drawscale();
    } else if (Option1->isChecked()) {
        makeStraight(curve(), Check1->isChecked());
        drawscale();
    }
}

void CurveEditor::Check2_Click()
{
    enableStepControls();
    curve().curveStepped = Check2->isChecked();
    if (Check2->isChecked())
        curve().curveSteps = bandCount(roundHalfEven(Text1->number()));
    else
        setLinearPair(curve(), Check1->isChecked());
    drawscale();
}

void CurveEditor::Text1_LostFocus()
{
    // Typing alone changes neither the model nor the strip; the number counts once the box loses
    // the focus.
    curve().curveSteps = bandCount(roundHalfEven(Text1->number()));
    drawscale();
}

void CurveEditor::Picture1_MouseDown(Point pixel)
{
    // Bands and straight lines have no points to place.
    if (Check2->isChecked() || Option1->isChecked())
        return;
    const CurvePoint point = pointAt(pixel);
    if (Option2->isChecked()) {
        // When the point is turned down, the picture and the strip stay as they are.
        if (!placeQuadraticPoint(curve(), point, Check1->isChecked()))
            return;
        drawCubicCurve(clearedCurvePicture(), curve(), pointColour);
        drawscale();
        return;
    }
    // A sigmoid needs more than one click. Until the points suffice, each accepted one is only
    // marked; the fitted curve then replaces the marks.
    switch (sigmoidPoints.place(curve(), point)) {
    case SigmoidPoints::Outcome::ignored: break;
    case SigmoidPoints::Outcome::placed: drawControlPoint(Picture1->surface(), point, pointColour); break;
    case SigmoidPoints::Outcome::fitted:
        drawSigmoidCurve(clearedCurvePicture(), curve(), pointColour);
        drawscale();
    }
}

void CurveEditor::Picture1_MouseMove(Point pixel)
{
    const CurvePoint point = pointAt(pixel);
    const Range range = model.scales.columnRange[column];
    // In a range of 0..200, x = 0.25 reads 50.00, and y = 0.5 reads 127.50 as an intensity. Where
    // the range is in logarithms, so is the first figure.
    Label3->setCaption(formatNumber(range.min + range.span() * point.x, "0.00"));
    Label5->setCaption(formatNumber(toSingle(fullIntensity * point.y), "0.00"));
}

ColumnCurve& CurveEditor::curve() const
{
    // A reference into the model, so an assignment through it takes effect there at once.
    return model.columnCurve[column];
}

void CurveEditor::enableStepControls()
{
    const bool stepped = Check2->isChecked();
    for (OptionButton* const option : {Option1, Option2, Option3})
        option->setEnabled(!stepped);
    Label1->setEnabled(stepped);
    Text1->setEnabled(stepped);
}

CurvePoint CurveEditor::pointAt(Point pixel) const
{
    const Point point = Picture1->surface().fromDevice(pixel);
    return {toSingle(point.x), toSingle(point.y)};
}

Surface& CurveEditor::clearedCurvePicture()
{
    Picture1->clear();
    return Picture1->surface();
}

PerColumn<CurveEditor*> curveEditors()
{
    // The position in the result is the editor's column number.
    return {&form<frmRed>(), &form<frmGreen>(), &form<frmBlue>()};
}

} // namespace bandscope
