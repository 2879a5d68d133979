#pragma once

#include "base/files.h"
#include "graphics/colour.h"

#include <QImage>

#include <vector>

namespace bandscope {

/// The pages of a PDF file as Ghostscript draws them, which is how most print queues do.
std::vector<QImage> printedPages(const Path& pdf, int dotsPerInch);

/// The smallest box around all that is not white.
QRect inkedPart(const QImage& page);

int countPixels(const QImage& page, const QRect& part, Colour colour);

} // namespace bandscope
