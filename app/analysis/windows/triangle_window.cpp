/*
 * Plots the data of a depth range as a triangle, coloured by one of three options. The constructor
 * lays out the controls and starts with the working depths and the depth colours; nothing is
 * plotted until the button is pressed, when Command1_Click reads the boxes and options afresh.
 */
#include "analysis/windows/triangle_window.h"

#include "analysis/triangle_plot.h"
#include "analysis/windows/plot_picture.h"

namespace bandscope {

frmTriangle::frmTriangle()
    : Form("frmTriangle", "Triangular Plot", {7785, 6210},
           {.border = Border::sizable,
            .minimiseButton = true,
            .maximiseButton = true,
            .inTaskBar = true,
            .centred = true}),
      depths{{*this, {"Label1", "Minimum Depth", "txtMin", {120, 360, 1215, 285}}},
             {*this, {"Label2", "Maximum Depth", "txtMax", {120, 1080, 1215, 285}}}}
{
    depths.showWorkingDepths();
    optHueset = add<OptionButton>("optHueset", {120, 1665, 1335, 300}, "Bandscope");
    OptDepth = add<OptionButton>("OptDepth", {120, 1965, 1335, 300}, "Depth", true);
    add<OptionButton>("optBlack", {120, 2265, 1335, 300}, "Black");
    auto* const Command1 = add<Button>("Command1", {120, 5520, 1335, 375}, "Plot Triangle");
    onClick(Command1, &frmTriangle::Command1_Click);
    // Makes Enter plot as a click on the button does.
    setDefaultButton(Command1);
    picOut = add<Picture>("picOut", {1680, 120, 6015, 6015});
}

void frmTriangle::Command1_Click()
{
    // Black is what remains when neither of the others is checked, so its button needs no member.
    const Colouring colouring = optHueset->isChecked()  ? Colouring::bandscope
                                : OptDepth->isChecked() ? Colouring::depth
                                                        : Colouring::black;
    showPlot(*picOut, plotTriangle({depths.min.value(), depths.max.value()}, colouring));
}

} // namespace bandscope
