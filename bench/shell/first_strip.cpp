// Starts as the program does, and ends as soon as the first strip is on the screen.

#include "platform/application.h"
#include "shell/main_window.h"

#include <QWindow>

int main(int argc, char** argv)
{
    using namespace bandscope;
    const Application application(argc, argv);
    return runForms([] {
        startBandscope();
        while (!form<frmMain>().windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        form<frmMain>().repaint();
        QGuiApplication::sync();
        QCoreApplication::exit(0);
    });
}
