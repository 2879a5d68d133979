#pragma once

#include "analysis/cube_plot.h"
#include "platform/form.h"
#include "platform/picture.h"

#include <QSlider>

namespace bandscope {

/// The working data as a cloud in a cube that two sliders turn. It keeps no copy of them.
class frmPlotter : public Form {
public:
    frmPlotter();

private:
    QSlider* addSlider(const char* name, int limit, int smallStep);
    void addPictureMenu();
    CubeView view() const { return {Slider1->value(), Slider2->value()}; }

    void Form_Resize();
    void keyDown(int key);
    void quickRedraw();
    void mnuDepthScale_Click();
    void mnuHueset_Click();
    void plotMetafile(Colouring colouring);
    void mnuSave_Click();
    void mnuPrint_Click();

    Picture* Picture1;
    /// The azimuth and the elevation, in degrees.
    QSlider* Slider1;
    QSlider* Slider2;
};

} // namespace bandscope
