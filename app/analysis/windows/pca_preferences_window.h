#pragma once

#include "analysis/pca_diagram.h"
#include "analysis/windows/number_box.h"

namespace bandscope {

/// The settings of the diagram of scores. Its boxes are their only store, so closing it resets them.
class frmPCAPrint : public Form {
public:
    frmPCAPrint();

    void presentOver(const QWidget& owner);
    /// Sets the limits so that every point is drawn.
    void fitTo(const PcaState& pca);

    // These refuse a box that holds no number.
    DiagramLimits limits() const;
    Size printedSize() const;

    // These take whatever number a box begins with.
    Size metafileSize() const;
    Range transferredDepths() const;

    Colouring printedColouring() const;

private:
    RangeBoxes pc1;
    RangeBoxes pc2;
    OptionButton* optBlack;
    OptionButton* optHueset;
    OptionButton* optDepth;
    NumberBox txtHoriz;
    NumberBox txtVert;
    RangeBoxes depths;
};

} // namespace bandscope
