#pragma once

#include "graphics/surface.h"

#include <QImage>
#include <QPainter>

#include <optional>

namespace bandscope {

/// A surface of screen pixels, 15 twips each. The image behind it may be finer by some ratio, as the screen
/// is.
class ImageSurface : public Surface {
public:
    ImageSurface();
    ImageSurface(QSize pixels, Colour background);

    const QImage& image() const { return image_; }
    /// Keeps what was drawn where it was.
    void resize(QSize pixels, double ratio, Colour background);
    void fill(Colour colour);
    /// Puts an earlier image() back.
    void restore(const QImage& image);

    void paint(const shape::Line& line) override;
    void paint(const shape::Frame& frame) override;
    void paint(const shape::FilledBox& box) override;
    void paint(const shape::Dot& dot) override;
    void paint(const shape::Ellipse& ellipse) override;
    void paint(const shape::Text& text) override;
    Size measure(std::string_view text, const Font& font) const override;

protected:
    /// Called before any pixel changes.
    virtual void changed() {}

private:
    /// Straight things are painted on the image's own pixels with hard edges, the rest smoothly.
    enum class Edges { hard, smooth };

    QPainter& painter(Edges edges);
    int onImage(double length) const;
    void fillPixels(int left, int top, int right, int bottom, Colour colour);

    QImage image_;
    double ratio_ = 1;
    std::optional<QPainter> painter_;
    Edges edges_ = Edges::hard;
};

} // namespace bandscope
