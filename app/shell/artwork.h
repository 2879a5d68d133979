#pragma once

#include <QIcon>
#include <QPixmap>

namespace bandscope {

/// Three logs and the strip that they make.
QIcon programIcon();

/// The same rock, pale enough to carry black lettering.
QPixmap splashLogo(QSize size, double pixelRatio);

} // namespace bandscope
