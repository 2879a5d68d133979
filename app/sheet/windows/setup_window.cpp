/*
 * Lets the user edit the page setup on seven tabs. The tabs' ties point into entries, a working
 * copy that setupData fills from the model and shows. Nothing typed reaches the model until
 * applySetup, which renews the copy, reads the boxes into it and hands it to applyPageSetup. The
 * three applying buttons differ only in what follows: no redraw, a redraw, or a redraw with the
 * window hidden. The portrait box stands outside this scheme and writes to the model directly.
 */
#include "sheet/windows/setup_window.h"

#include "model/model.h"
#include "model/shell.h"
#include "platform/dialogs.h"
#include "sheet/windows/preview_window.h"

#include <QProxyStyle>
#include <QTabBar>

namespace bandscope {
namespace {

constexpr Twips windowInside{6255, 4635};
constexpr int screenMargin = 100;
// The index of the tab shown first. It depends on the order in which the constructor adds the
// tabs.
constexpr int scaleTab = 2;

// A tab has two halves, in each of which labels stand to the left of their boxes.
constexpr int leftLabels = 150;
constexpr int leftBoxes = 1800;
constexpr int rightLabels = 3060;
constexpr int rightBoxes = 5115;
constexpr int rightEdge = 5940;
constexpr int numberWidth = 1080;
/// Short labels there leave more room for a long title.
constexpr int titleTabBoxes = 1065;

const std::vector<std::string_view> numberFormats{"0", "0.0", "0.00", "0.000", "#,##0", "#,##0.0"};
const std::vector<std::string_view> depthUnitNames{
    "Metres",     "Feet",     "Metres MD",           "Feet MD",
    "Metres TVD", "Feet TVD", "Metres Sub Mud Line", "Feet Sub Mud Line"};

constexpr Place inRow(int row, int left, int width)
{
    // Rows lie 420 apart and boxes are 315 high, which leaves 105 between them. Row 3 starts at
    // 180 + 1260 = 1440.
    return {left, 180 + 420 * row, width, 315};
}

FieldSlot onLeft(std::string name, std::string label, int row, int width = numberWidth)
{
    return {std::move(name), std::move(label), leftLabels, inRow(row, leftBoxes, width)};
}

FieldSlot onRight(std::string name, std::string label, int row, int left = rightBoxes)
{
    // The box reaches to the right edge whatever its left is: 825 wide from 5115, 1200 wide from
    // 4740.
    return {std::move(name), std::move(label), rightLabels, inRow(row, left, rightEdge - left)};
}

FieldSlot rightAligned(FieldSlot slot)
{
    // The slot is this function's own copy, so the wrappers can be nested around onLeft and
    // onRight.
    slot.alignment = Qt::AlignRight;
    return slot;
}

FieldSlot withCaret(FieldSlot slot)
{
    slot.onFocus = OnFocus::placeCaret;
    return slot;
}

Place checkAt(int row, int left = leftLabels)
{
    return inRow(row, left, 1500);
}

std::string fourPlaces(double value)
{
    // Used for showing only. addNumber keeps the digits that are cut off here unless the text is
    // edited.
    return formatNumber(value, "0.0000");
}

double roundDown(double value)
{
    // Column ticks typed as 5.7 become 5, while the depth and extra ticks go through roundHalfEven
    // and become 6.
    return std::floor(value);
}

/// With the style's own padding, seven tabs do not fit the window.
class NarrowTabStyle : public QProxyStyle {
public:
    // The style is named, not passed, because a proxy takes ownership of a style object given to
    // it, and the application still needs its own. setStyle does not take ownership of the proxy,
    // so the owner is made its parent and deletes it.
    explicit NarrowTabStyle(QObject* owner) : QProxyStyle(QApplication::style()->name()) { setParent(owner); }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        constexpr int padding = 20;
        // Only the space beside a tab's text is changed. Other measures come from the base style.
        return metric == PM_TabBarTabHSpace ? padding : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

frmPrintSetup::frmPrintSetup() : Form("frmPrintSetup", "Print Setup", windowInside, {.closeBox = false})
{
    TabStrip1 = add<QTabWidget>("TabStrip1", {60, 60, 6135, 4020});
    // Set before the tabs are added, so they are laid out with the narrow padding from the start.
    TabStrip1->tabBar()->setStyle(new NarrowTabStyle(this));
    addTitleTab();
    addAppearanceTab();
    addScaleTab();
    for (std::size_t column = 0; column < columnCount; ++column)
        addColumnTab(column);
    addExtraTab();

    onClick(add<Button>("cmdCancel", {60, 4185, 1440, 375}, "Cancel"), [this] { hide(); });
    // Stores the setup but leaves the preview and the main window as they are drawn.
    onClick(add<Button>("Command2", {1620, 4185, 1440, 375}, "Apply No Update"), &frmPrintSetup::applySetup);
    auto* const Command1 = add<Button>("Command1", {3195, 4185, 1440, 375}, "Apply");
    onClick(Command1, &frmPrintSetup::Command1_Click);
    setDefaultButton(Command1);
    onClick(add<Button>("cmdOK", {4755, 4185, 1440, 375}, "OK"), &frmPrintSetup::cmdOK_Click);

    moveTo(screenSize().width - windowInside.width - screenMargin, screenMargin);
    // The tabs must be complete here, since setupData runs their ties and writes to lblDataLimits.
    setupData();
    TabStrip1->setCurrentIndex(scaleTab);
    TabStrip1_Click();
    // Connected last, because Qt emits currentChanged as soon as the first tab is added, when that
    // tab has no focus proxy yet. For the same reason the first focus is set by the direct call
    // above.
    on(TabStrip1, &QTabWidget::currentChanged, &frmPrintSetup::TabStrip1_Click);
}

/// Whichever control is to take the focus when the tab is chosen becomes its focus proxy.
SetupTab& frmPrintSetup::addTab(const std::string& name, std::string_view caption, const std::string& toolTip)
{
    auto* const tab = addTo<SetupTab>(TabStrip1, name, {}, caption);
    // The inner addTab returns the new tab's index, which the tool tip needs.
    TabStrip1->setTabToolTip(TabStrip1->addTab(tab, toQt(caption)), toQt(toolTip));
    // The list keeps plain pointers, as the widgets belong to TabStrip1. setupData and applySetup
    // go through it in this order.
    return *tabs.emplace_back(tab);
}

void frmPrintSetup::addTitleTab()
{
    SetupTab& tab = addTab("fmeTit", "Title and Fonts", "Title of Sheet");
    PrintSettings& print = entries.print;
    // A focus proxy is required of each tab, for TabStrip1_Click uses it without a test.
    tab.setFocusProxy(
        tab.addText({"txtTitle", "Title", leftLabels, inRow(0, titleTabBoxes, rightEdge - titleTabBoxes)},
                    print.sheetTitle));
    addFontRow(tab, "Title", 1, print.titleFont, print.titleFontSize);
    addFontRow(tab, "Scale", 2, print.scaleFont, print.scaleFontSize);
}

void frmPrintSetup::addFontRow(SetupTab& tab, const std::string& use, int row, std::string& name,
                               double& size)
{
    TextBox* const nameBox = tab.addText(
        {"txt" + use + "FontName", use + " Font", leftLabels, inRow(row, titleTabBoxes, 2745)}, name);
    TextBox* const sizeBox =
        tab.addNumber({"txt" + use + "FontSize", "Size", 3960, inRow(row, 4395, 570)}, size);
    auto* const define = addTo<Button>(&tab, "cmd" + use + "FontDefine",
                                       inRow(row, rightBoxes, rightEdge - rightBoxes), "Define");
    // The chosen font goes only into the two boxes and reaches entries with the next apply, as
    // typed text does. The boxes are captured as pointers by value, since the click comes after
    // this method has returned. Cancelling the dialog gives no font and changes nothing.
    onClick(define, [nameBox, sizeBox] {
        if (const auto font = chooseFont({nameBox->contents(), sizeBox->number()})) {
            nameBox->setContents(font->name);
            sizeBox->setContents(plainNumber(font->size));
        }
    });
}

void frmPrintSetup::addAppearanceTab()
{
    SetupTab& tab = addTab("fmeApp", "Appearance", "Colour lines, columns etc");
    PrintSettings& print = entries.print;
    tab.setFocusProxy(
        tab.addCheck("chkColourColumns", checkAt(0), "Colour Data Columns", print.colourColumns));
    tab.addCheck("chkColourLine", checkAt(1), "Colour Line", print.colourLine);
    tab.addCheck("chkDrawLine", checkAt(2), "Draw Line", print.drawLine);
    // The orientation takes effect at once, without an apply.
    auto* const chkPortrait =
        addTo<CheckBox>(&tab, "chkPortrait", checkAt(3), "Portrait", model.options.portrait);
    // There is no tie for this box, so Cancel does not take the change back.
    onClick(chkPortrait, [chkPortrait] { model.options.portrait = chkPortrait->isChecked(); });
    // The depth format belongs to the depth axis, although its box stands on this tab.
    tab.addCombo(onLeft("cboNumberFormat", "Depth No Fmt", 5), numberFormats, entries.depthAxis.depthFormat);
    tab.addNumber(withCaret(onLeft("txtLineThick", "Line thickness", 6)), print.lineThickness);
}

void frmPrintSetup::addScaleTab()
{
    SetupTab& tab = addTab("fmeScale", "Scale", "Scales, depth tick marks column widths");
    DepthAxis& axis = entries.depthAxis;
    PrintSettings& print = entries.print;
    tab.setFocusProxy(
        tab.addNumber(rightAligned(onLeft("txtDepthMin", "Plot Minimum Depth", 0)), axis.printDepthMin));
    tab.addNumber(rightAligned(onLeft("txtDepthMax", "Plot Maximum Depth", 1)), axis.printDepthMax);
    tab.addNumber(rightAligned(onLeft("txtDepthScale", "Depth Scale 1cm = ", 2)), axis.depthScale);
    // A half goes to the even neighbour: 2.5 gives 2 ticks and 3.5 gives 4.
    tab.addCount(rightAligned(onLeft("txtDepthTickNo", "Depth Ticks", 3)), axis.depthTicks, roundHalfEven);
    tab.addNumber(onLeft("txtLineStep", "Depth Step", 4), print.lineStep, fourPlaces);
    tab.addCombo(onLeft("txtDepthUnits", "Depth Units", 5, 2100), depthUnitNames, axis.depthUnits);

    tab.addNumber(onRight("txtDataWidth", "Data Column Width (cm)", 0), print.dataWidth);
    tab.addNumber(onRight("txtColourWidth", "Colour Column Width (cm)", 1), print.colourWidth);
    tab.addNumber(onRight("txtExtraWidth", "Extra Column Width (cm)", 2), print.extraWidth);
    tab.addNumber(onRight("txtColumnSpacing", "Column Spacing (cm)", 3), print.columnSpacing);
    // The label starts empty and has no tie. setupData writes the limits of the data into it.
    lblDataLimits = addTo<Label>(&tab, "lblDataLimits", inRow(7, leftLabels, rightEdge - leftLabels), "",
                                 Qt::AlignHCenter);
}

void frmPrintSetup::addColumnTab(std::size_t column)
{
    constexpr PerColumn<const char*> stems{"Red", "Green", "Blue"};
    constexpr PerColumn<const char*> titleBoxes{"txtRedName", "txtGreenName", "txtBluename"};
    constexpr PerColumn<const char*> toolTips{"Left hand title & ticks", "Middle title & ticks",
                                              "Right hand title & ticks"};
    const std::string stem = stems[column];
    const std::string caption(columnTabs[column]);
    SetupTab& tab = addTab("fme" + caption, caption, toolTips[column]);
    // The ties keep references to this element, so entries may be assigned to, but must neither
    // move nor be replaced by another object.
    ColumnStyle& style = entries.columnStyle[column];

    if (column == 0)
        addTo<Label>(&tab, "lblSheetTitle", checkAt(7), "Sheet Title");
    tab.setFocusProxy(tab.addText(onLeft(titleBoxes[column], caption + " title", 0, rightEdge - leftBoxes),
                                  style.columnTitle));
    tab.addCount(withCaret(onLeft("txt" + stem + "Tick", "Number of Ticks", 1)), style.columnTicks,
                 roundDown);
    tab.addCombo(withCaret(onLeft("cbo" + stem + "Format", "Number Format", 2)), numberFormats,
                 style.columnFormat);
    tab.addCheck("chk" + stem + "Max", checkAt(1, rightLabels), "Clip to Maximum", style.clipMax);
    tab.addCheck("chk" + stem + "Zero", checkAt(2, rightLabels), "Clip to Zero", style.clipZero);
    addScaleOptions(tab, stem, 3, entries.columnLog[column],
                    [column] { return columnMayBeLogarithmic(column); });
}

void frmPrintSetup::addExtraTab()
{
    SetupTab& tab = addTab("fmeExtra", "Extra", "Extra column title, ticks point and line definition");
    ExtraStyle& extra = entries.extraStyle;
    tab.setFocusProxy(tab.addText(onLeft("txtExtraName", "Extra title", 0, 2760), extra.extraTitle));
    tab.addCheck("chkFifth", inRow(0, 4740, rightEdge - 4740), "Plot Column", extra.plotExtra);

    // The outer lambda may capture by reference, as it is called only within this method. The
    // click handler inside lives on, so it holds the patch by value.
    const auto addPatch = [&](const char* name, const char* label, int row, Colour& colour) {
        Swatch* const patch = tab.addPatch({name, label, 1500, inRow(row, 2565, 315)}, colour);
        onClick(patch, [patch] {
            // The patch starts the dialog with the colour it shows, which may be one chosen but
            // not yet applied.
            if (const auto chosen = chooseColour(patch->colour()))
                patch->setColour(*chosen);
        });
    };
    tab.addCheck("chkExtraLine", inRow(1, leftLabels, 1200), "Extra Line", extra.extraLine);
    addPatch("picExtraLineColour", "Line colour", 1, extra.extraLineColour);
    tab.addNumber(onRight("txtExtraLineWidth", "Line thickness", 1, 4740), extra.extraLineWidth);
    tab.addCheck("chkExtraPoint", inRow(2, leftLabels, 1200), "Extra Point", extra.extraPoint);
    addPatch("picExtraPointColour", "Point colour", 2, extra.extraPointColour);
    tab.addNumber(onRight("txtExtraPointWidth", "Point Width (mm)", 2, 4740), extra.extraPointWidth);
    tab.addCheck("chkExtraFill", checkAt(3), "Filled points", extra.extraFill);

    tab.addCount(onLeft("txtExtraTick", "Number of Ticks", 4), extra.extraTicks, roundHalfEven);
    tab.addCombo(withCaret(onRight("cboExtraNumberFormat", "Number Format", 4, 4740)), numberFormats,
                 extra.extraFormat);
    // This box is kept for the logarithm check below, which must judge the minimum as typed, not
    // the one last stored.
    TextBox* const txtExtraMin =
        tab.addNumber(rightAligned(onLeft("txtExtraMin", "Data range: Minimum", 5)), extra.extraAxisMin);
    tab.addNumber(rightAligned(onRight("txtExtraMax", "- Maximum", 5, 4740)), extra.extraAxisMax);
    tab.addNumber(rightAligned(onLeft("txtExtraLineLimiter", "Minimum Depth Step", 6)), extra.extraLineStep,
                  fourPlaces);
    addScaleOptions(tab, "Extra", 7, entries.extraLog,
                    [txtExtraMin] { return extraMayBeLogarithmic(txtExtraMin->number()); });
}

void frmPrintSetup::addScaleOptions(SetupTab& tab, const std::string& stem, int row, bool& logarithmic,
                                    std::function<bool()> mayBeLogarithmic)
{
    auto* const optLin = addTo<OptionButton>(&tab, "opt" + stem + "Lin", checkAt(row), "Linear");
    auto* const optLog =
        addTo<OptionButton>(&tab, "opt" + stem + "Log", checkAt(row, leftBoxes), "Logarithmic");
    // The field is true for the logarithmic scale, because optLog is given as the second button.
    tab.tie(optLin, optLog, logarithmic);
    onClick(optLog, [optLin, mayBeLogarithmic] {
        // The button is already selected when this runs, so a refusal has to select Linear again.
        // Otherwise the next apply would read a logarithmic scale.
        if (!mayBeLogarithmic()) {
            messageBox(notForLogarithm, Icon::critical);
            optLin->setChecked(true);
        }
    });
}

void frmPrintSetup::TabStrip1_Click()
{
    // Works for all the tabs alike because each named its first control as focus proxy when it was
    // built.
    TabStrip1->currentWidget()->focusProxy()->setFocus();
}

void frmPrintSetup::setupData()
{
    // Assigning keeps the addresses that the ties refer to. Changes typed but not applied are
    // lost, as the boxes are filled again below.
    entries = currentPageSetup();
    for (const SetupTab* const tab : tabs)
        tab->showFields();
    // These are the limits of the data, not the depths chosen for the plot, and they serve as a
    // guide for filling in the depth boxes.
    lblDataLimits->setCaption("Data range:- minimum =" + formatNumber(model.plot.dataDepthMin, "0.00") +
                              " maximum =" + formatNumber(model.plot.dataDepthMax, "0.00"));
}

void frmPrintSetup::applySetup()
{
    // The copy is renewed first because the model may have changed since the boxes were filled.
    // Settings without a box then keep the model's present values, and addNumber compares each
    // text with the present value.
    entries = currentPageSetup();
    for (const SetupTab* const tab : tabs)
        tab->readFields();
    // Reached only if the counts were accepted. A refusal here or in readFields passes through the
    // callers too, so they neither redraw nor hide the window.
    applyPageSetup(entries);
}

void frmPrintSetup::Command1_Click()
{
    applySetup();
    shell().redrawPreview();
    shell().redraw();
}

void frmPrintSetup::cmdOK_Click()
{
    applySetup();
    // Hidden only after applySetup has succeeded, so that after a refusal the window stays open
    // with the text to be corrected.
    hide();
    shell().redrawPreview();
    shell().redraw();
    // The preview is looked up without creating it, so the pointer may be null. A hidden preview
    // is not activated.
    if (auto* const preview = existingForm<frmPrintPreview>(); preview && preview->isVisible())
        preview->activateWindow();
}

} // namespace bandscope
