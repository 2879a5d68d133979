/*
 * A window that plots a depth range as a triangle, in the colouring chosen there.
 */
#pragma once

#include "analysis/windows/number_box.h"
#include "platform/picture.h"

namespace bandscope {

class frmTriangle : public Form {
public:
    frmTriangle();

private:
    void Command1_Click();

    RangeBoxes depths;
    OptionButton* optHueset;
    OptionButton* OptDepth;
    Picture* picOut;
};

} // namespace bandscope
