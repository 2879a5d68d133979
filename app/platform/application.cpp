#include "platform/application.h"

#include <QLocale>
#include <QPalette>
#include <QStyleFactory>
#include <QToolTip>

#include <csignal>

namespace bandscope {
namespace {

/// Pictures and labels have colours of their own that assume a light window, whatever the desktop's theme.
QPalette lightPalette()
{
    const QColor face(239, 239, 239);
    const QColor faded(150, 150, 150);
    QPalette palette(Qt::black, face, Qt::white, face.darker(150), face.darker(130), Qt::black, Qt::white,
                     Qt::white, face);
    palette.setColor(QPalette::Highlight, QColor(38, 110, 190));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, faded);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, faded);
    return palette;
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // A write beyond a file-size limit, or to a display that has gone, is to fail like any other.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);

    setApplicationName(programName);
    setQuitOnLastWindowClosed(false);
    setStyle(QStyleFactory::create("Fusion"));
    setPalette(lightPalette());
    QToolTip::setPalette(lightPalette());

    QFont text("Arial");
    text.setStyleHint(QFont::SansSerif);
    text.setPixelSize(11);
    setFont(text);
}

Separators regionalSeparators()
{
    const QLocale locale;
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

} // namespace bandscope
