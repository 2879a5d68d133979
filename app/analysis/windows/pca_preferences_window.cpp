/*
 * Keeps the limits, sizes and colouring of the score diagram in its boxes, and reads them anew at
 * each call. fitTo overwrites the limits from a finished analysis, after which the user may change
 * them. One group of readers throws on a text that is not a number, while the other makes do with
 * the leading number or 0.
 */
#include "analysis/windows/pca_preferences_window.h"

namespace bandscope {
namespace {

constexpr Place boxAt(int top)
{
    // The boxes of a column stand 570 apart: 285 for the box itself, 240 for the label that
    // NumberBox puts above the next one, and 45 to spare.
    return {120, top, 2640, 285};
}

} // namespace

frmPCAPrint::frmPCAPrint()
    : Form("frmPCAPrint", "PCA Diagram Print Preferences", {2880, 5160}),
      pc1{{*this, {"Label1", "PC1 minimum", "txtPCA1min", boxAt(315), "-10"}},
          {*this, {"Label2", "PC1 maximum", "txtPCA1max", boxAt(885), "10"}}},
      pc2{{*this, {"Label3", "PC2 minimum", "txtPCA2min", boxAt(1455), "-10"}},
          {*this, {"Label4", "PC2 maximum", "txtPCA2max", boxAt(2025), "10"}}},
      optBlack(add<OptionButton>("optBlack", {120, 2415, 765, 300}, "Black", true)),
      optHueset(add<OptionButton>("optHueset", {885, 2415, 1170, 300}, "Bandscope")),
      optDepth(add<OptionButton>("optDepth", {2070, 2415, 780, 300}, "Depth")),
      txtHoriz(*this, {"Label5", "Horizontal size (cm)", "txtHoriz", boxAt(3045), "10"}),
      txtVert(*this, {"Label6", "Vertical size (cm)", "txtVert", boxAt(3615), "10"}),
      depths{{*this, {"Label7", "Depth minimum", "txtDepthMin", boxAt(4185), "0"}},
             {*this, {"Label8", "Depth maximum", "txtDepthMax", boxAt(4755), "10000"}}}
{
}

void frmPCAPrint::presentOver(const QWidget& owner)
{
    // Centred only when it is about to appear, so a window that is already open stays where the
    // user has put it.
    if (!isVisible())
        move(owner.pos() + owner.rect().center() - rect().center());
    present();
}

void frmPCAPrint::fitTo(const PcaState& pca)
{
    // Needs a result with at least two components, as the first two ranges are read directly.
    const std::vector<Range>& scores = pca.result.scoreRanges;
    pc1.min.show(scores[0].min);
    pc1.max.show(scores[0].max);
    pc2.min.show(scores[1].min);
    pc2.max.show(scores[1].max);
    // The narrowed value picks the float version of show, which writes the fewest digits that read
    // back the same.
    depths.min.show(toSingle(pca.pcaDepths.min));
    depths.max.show(toSingle(pca.pcaDepths.max));
}

DiagramLimits frmPCAPrint::limits() const
{
    return {pc1.singleValues(), pc2.singleValues(), depths.singleValues()};
}

Size frmPCAPrint::printedSize() const
{
    return {txtHoriz.singleValue(), txtVert.singleValue()};
}

Size frmPCAPrint::metafileSize() const
{
    return {txtHoriz.leadingValue(), txtVert.leadingValue()};
}

Range frmPCAPrint::transferredDepths() const
{
    return {toSingle(depths.min.leadingValue()), toSingle(depths.max.leadingValue())};
}

Colouring frmPCAPrint::printedColouring() const
{
    if (optBlack->isChecked())
        return Colouring::black;
    // Depth is what remains when neither of the other two is checked.
    return optHueset->isChecked() ? Colouring::bandscope : Colouring::depth;
}

} // namespace bandscope
