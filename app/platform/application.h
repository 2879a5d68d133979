#pragma once

#include "base/number_text.h"

#include <QApplication>

namespace bandscope {

inline constexpr const char* programName = "Bandscope";

/// Qt, set up with the style, colours and font that the windows are laid out for.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
};

/// How the user's regional settings punctuate numbers.
Separators regionalSeparators();

} // namespace bandscope
