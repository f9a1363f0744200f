// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/converter_settings.h"
#include "engine/signal_input.h"

namespace request {

// How the text modes write their results.
enum class Format { text, csv, json };

// What the user asked for, as the command line reads it: the text front end runs
// the text modes itself and hands every other mode, unchanged, to the desktop
// half. Plain data with no Qt, so the front end fills it in without loading the
// toolkit.
struct Request {
    enum class Mode {
        window,        // Form1, the main window
        report,        // the report of each text, on stdout
        sweep,         // one row for each input of a decimal sweep
        screenshot,    // Form1's picture after one press, as PNG
        explain,       // the explanation window
        lesson,        // the explanation window in step mode
        handout,       // the teacher's PDF
        worksheet,     // the student's PDF with its answer key
        signal_table,  // a modulator from reset on a moving input: one row per cycle
        spectrum,      // the same modulator's bit stream: one row per frequency bin
        signal,        // the window 信号: both converters on a moving input, its spectrum
        figure,        // one figure of the explanation window or of 信号 as SVG or PNG, or the list of them
        help,
        version,
        usage_error,
    };

    Mode mode = Mode::window;
    std::vector<std::string> texts;  // the mode's input texts, empty for its default; --sweep: FROM TO STEP;
                                     // --figure: NAME FILE [TEXT], NAME FILE for 信号's, or list
    std::optional<std::string> input;  // --screenshot: --input TEXT
    std::string file;                  // --screenshot, --handout, --worksheet: the file to write
    engine::ConverterSettings settings;
    engine::SignalSettings
        signal;  // --signal-table, --spectrum, --signal, 信号's figures: the input, the order, the cycles
    int osr =
        0;  // --spectrum, --signal: the oversampling ratio of the in-band SQNR, 0 for none (--signal: 64)
    std::optional<int> step;   // --figure: the block diagram's step (1 to N), else the last
    std::optional<int> cycle;  // --figure: the block diagram's cycle (1 to M), else the last
    Format format = Format::text;
    bool predict = false;                 // --lesson: the student predicts each step
    bool classroom = false;               // --explain, --lesson, --signal: 授業用表示 for this run
    bool from_last_bit = false;           // --handout, --worksheet: the stream starts as the main window's
    std::optional<std::string> language;  // --lang: the language of this run, not saved
    std::string error;                    // usage_error: what was wrong, one line
    std::vector<std::string> notes;       // lines said on stderr before the mode runs: what was moved
    // The language of the lines on the terminal, as the command line chose it from
    // --lang and the environment; the desktop half writes its own lines in it too.
    std::string message_language = "en";
};

// The mode's name as its option spells it without the dashes ("window" for the
// main window), for messages.
constexpr const char* mode_name(Request::Mode mode) {
    using Mode = Request::Mode;
    switch (mode) {
        case Mode::window: return "window";
        case Mode::report: return "report";
        case Mode::sweep: return "sweep";
        case Mode::screenshot: return "screenshot";
        case Mode::explain: return "explain";
        case Mode::lesson: return "lesson";
        case Mode::handout: return "handout";
        case Mode::worksheet: return "worksheet";
        case Mode::signal_table: return "signal-table";
        case Mode::spectrum: return "spectrum";
        case Mode::signal: return "signal";
        case Mode::figure: return "figure";
        case Mode::help: return "help";
        case Mode::version: return "version";
        case Mode::usage_error: return "usage error";
    }
    return "unknown";
}

}  // namespace request
