// Opens the lesson as the command line asks for it with --lesson TEXT --predict,
// through the desktop half's own entry, for the test under Xvfb.

#include <string>
#include <vector>

#include "desktop/desktop_entry.h"

int main(int argc, char** argv) {
    desktop::DesktopRequest request;
    request.mode = desktop::DesktopRequest::Mode::lesson;
    request.texts = {argc > 1 ? std::string(argv[1]) : std::string("0.3")};
    request.predict = true;
    int qt_argc = 1;
    return desktop::run_desktop(qt_argc, argv, request);
}
