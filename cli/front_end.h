// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "checked_output.h"
#include "request/request.h"
#include "signal_command.h"

namespace cli {

// What the front end needs from the process around it.
struct FrontEndSurroundings {
    std::FILE* in;
    CheckedOutput& out;
    CheckedOutput& err;
    bool out_wants_colour;  // stdout is a terminal and colour is not switched off
    bool shows_progress;    // stderr is a terminal and stdout goes elsewhere
    std::function<int(const request::Request&)> run_desktop;  // a window, picture or document
    SpectrumSource spectrum;                                  // --spectrum's library
    std::vector<std::string> ui_languages;                    // the user's, most wanted first
};

// Runs the command line to its end, in its language, and returns the exit status. The output is
// checked at the end: if stdout could not be written, one line on stderr and 1.
int run_front_end(const std::vector<std::string>& arguments, const FrontEndSurroundings& surroundings);

// Colour only on a terminal, and never when NO_COLOR is set to anything but "" or
// the terminal is TERM=dumb, which shows escape sequences as text.
bool wants_colour(bool is_terminal, const char* no_color, const char* term);

}  // namespace cli
