// Runs the desktop half as the command line will for a handout or a worksheet:
//   document_driver handout|worksheet FILE [--bits N] [--cycles M] [TEXT...]
// so the documents can be tested as whole processes.

#include <string>
#include <vector>

#include "desktop/desktop_entry.h"

int main(int argc, char** argv) {
    if (argc < 3) return 64;
    desktop::DesktopRequest request;
    const std::string kind = argv[1];
    request.mode = kind == "worksheet" ? desktop::DesktopRequest::Mode::worksheet
                                       : desktop::DesktopRequest::Mode::handout;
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
    return desktop::run_desktop(argc, argv, request);
}
