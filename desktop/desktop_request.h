#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

// What the command line asks of the desktop half: a window, or a picture or
// document made offscreen. Plain data with no Qt, so the text front end can fill
// it in without loading the toolkit.
struct DesktopRequest {
    enum class Mode {
        window,      // Form1, the main window
        screenshot,  // Form1's picture after one press, as PNG
        explain,     // the explanation window
        lesson,      // the explanation window in step mode
        handout,     // the teacher's PDF
        worksheet,   // the student's PDF with its answer key
    };

    Mode mode = Mode::window;
    std::vector<std::string> texts;    // input texts; empty means the mode's default
    std::optional<std::string> input;  // screenshot: --input TEXT
    std::string file;                  // screenshot, handout, worksheet: the file to write
    int bits = 8;
    int cycles = 30;
    bool predict = false;  // lesson: the student predicts each step
};

}  // namespace desktop
