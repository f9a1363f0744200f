// Runs the desktop half as the command line does for a document or a picture:
//   desktop_driver handout|worksheet|screenshot FILE [--bits N] [--cycles M] [TEXT...]
// so that documents can be tested and timed as whole processes in any build.

#include <string>
#include <vector>

#include "desktop/desktop_entry.h"

int main(int argc, char** argv) {
    if (argc < 3) return 64;
    desktop::DesktopRequest request;
    using Mode = desktop::DesktopRequest::Mode;
    const std::string mode = argv[1];
    request.mode = mode == "worksheet"    ? Mode::worksheet
                   : mode == "screenshot" ? Mode::screenshot
                                          : Mode::handout;
    request.file = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--bits" && i + 1 < argc) {
            request.bits = std::stoi(argv[++i]);
        } else if (argument == "--cycles" && i + 1 < argc) {
            request.cycles = std::stoi(argv[++i]);
        } else {
            request.texts.push_back(argument);
        }
    }
    if (request.mode == Mode::screenshot && !request.texts.empty()) request.input = request.texts.front();
    return desktop::run_desktop(argc, argv, request);
}
