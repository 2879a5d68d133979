#include "platform/application.h"

#include <QLocale>
#include <QPalette>
#include <QStyleFactory>
#include <QToolTip>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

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

/// What Qt says of its platform while it connects to the display. Were it to fail, it would say it in four
/// lines with the advice to reinstall, and then abort.
struct PlatformMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

QtMessageHandler qtMessageHandler = nullptr;
std::vector<PlatformMessage> platformMessages;

std::string unreachedDisplay()
{
    const bool wayland = qgetenv("QT_QPA_PLATFORM").startsWith("wayland");
    const QByteArray name = qgetenv(wayland ? "WAYLAND_DISPLAY" : "DISPLAY");
    if (name.isEmpty())
        return std::string("a display, since ") + (wayland ? "WAYLAND_DISPLAY" : "DISPLAY") + " is not set";
    return "the display " + name.toStdString();
}

void holdPlatformMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs((programName + std::string(" cannot reach ") + unreachedDisplay() + ".\n").c_str(),
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
    if (context.category && std::string_view(context.category).starts_with("qt.qpa"))
        platformMessages.push_back({type, context.category, text});
    else
        qtMessageHandler(type, context, text);
}

int& connectingToDisplay(int& argc)
{
    qtMessageHandler = qInstallMessageHandler(holdPlatformMessage);
    return argc;
}

/// Says what was held back, now that it is no longer followed by a failure.
void connectedToDisplay()
{
    qInstallMessageHandler(qtMessageHandler);
    for (const auto& [type, category, text] : std::exchange(platformMessages, {}))
        qtMessageHandler(type, QMessageLogContext(nullptr, 0, nullptr, category.c_str()), text);
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(connectingToDisplay(argc), argv)
{
    connectedToDisplay();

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
