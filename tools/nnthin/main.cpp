/*
 * Takes the request from the command line if it has arguments and otherwise asks for it, with the
 * prompts on standard error, then has the teaching file written from randomly drawn rows.
 */
#include "common/failure.h"
#include "nnthin/teaching_file.h"

#include <cstdlib>
#include <ctime>
#include <iostream>

int main(int argc, char* argv[])
{
    using namespace bandscope::tools;
    Random random(std::time(nullptr));
    return runReportingFailure({std::cerr, "nnthin: ", "\n"}, [&] {
        const nnthin::Request request = argc > 1 ? nnthin::requestFromArguments({argv + 1, argv + argc})
                                                 : nnthin::askForRequest(std::cin, std::cerr);
        nnthin::makeTeachingFile(request, random);
        return EXIT_SUCCESS;
    });
}
