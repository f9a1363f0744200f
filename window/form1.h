// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <optional>

#include "engine/conversion_report.h"
#include "forms/qt/form_widget.h"

namespace window {

// The main window, the one window of the program's own mode (解説, the lesson and
// 信号 are windows of modes of their own): the input box Text1, the conversion
// button Command1(0) and three captions. Its own surface takes the conversion report.
class Form1 : public forms::FormWidget {
public:
    explicit Form1(QWidget* parent = nullptr);

    // Raised once before the window first shows: the ordinary text of 0.3 into Text1.
    void Load();
    // Raised by any element of Command1; the index is not read. A text that is no
    // number leaves the surface cleared and opens a message naming it.
    void Command1_Click(std::int16_t index);

    // The report for the current text of Text1, drawn on the form; the error, if
    // the text is no number, is returned rather than shown.
    std::optional<engine::InputError> run_report();

    QLineEdit* Text1() const { return text1_; }
    // The element of the control array Command1; it has only element 0.
    QPushButton* Command1(int index) const;

private:
    void fit_width_to_report();
    void show_input_error(const engine::InputError& error);

    QLineEdit* const text1_;
    QPushButton* const command1_;
};

}  // namespace window
