#pragma once

#include "graphics/metafile.h"
#include "platform/events.h"
#include "platform/image_surface.h"

#include <QWidget>

namespace bandscope {

/// A box that keeps what is drawn on it. A metafile may lie under the drawing.
class Picture : public QWidget {
public:
    explicit Picture(QWidget* parent, Colour background = colours::white);

    /// As large as the box is now. What is drawn shows at the surface's next refresh, or once the event loop
    /// runs again. Ask for it anew in each handler.
    Surface& surface();
    const QImage& image();

    /// Removes the drawing and the metafile.
    void clear();
    /// Removes the drawing only.
    void clearDrawing();
    /// In the place of all that was shown. The surface keeps its scale.
    void showMetafile(const Metafile& metafile);

    /// While it is not, what is drawn is lost as soon as the box is hidden or shown.
    void setPersistent(bool persistent);
    /// One pixel of the image for each pixel of the saved bitmap, also on a finer screen.
    void useBitmapPixels() { bitmapPixels_ = true; }
    /// Writes a 24-bit BMP file at 15 twips a pixel, or refuses and leaves an earlier file whole.
    void saveBitmap(const Path& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class Canvas : public ImageSurface {
    public:
        explicit Canvas(QWidget& box) : throttle_([&box] { box.repaint(); }) {}

        void refresh() override;

    private:
        void changed() override;

        Throttle throttle_;
    };

    void fitCanvas();

    Canvas canvas_{*this};
    Colour background_;
    QImage underlay_;
    bool persistent_ = true;
    bool bitmapPixels_ = false;
};

} // namespace bandscope
