#include "platform/application.h"
#include "platform/form.h"
#include "shell/main_window.h"

int main(int argc, char** argv)
{
    // The program has no command line, so Qt is shown none of it either.
    argc = std::min(argc, 1);
    const bandscope::Application application(argc, argv);
    return bandscope::runForms(bandscope::startBandscope);
}
