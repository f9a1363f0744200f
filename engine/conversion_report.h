// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "converter_settings.h"
#include "forms/number_text.h"
#include "forms/surface.h"

namespace engine {

// Where the report places its two sections, in twips from the top of the surface.
inline constexpr float kStepSectionTop = 1450.0f;
inline constexpr float kBitStreamTop = 700.0f;
inline constexpr int kStepColour = 0;     // palette number: black
inline constexpr int kResultColour = 12;  // palette number: light red

// The input text spells no number the converters can take. Raised after the
// surface has been cleared and before anything of the report is drawn. text() is
// the text as given; what() quotes it shortened and escaped, safe for a terminal.
class InputError : public std::runtime_error {
public:
    InputError(std::string text, forms::NumberRefusal refusal);

    const std::string& text() const { return text_; }
    forms::NumberRefusal refusal() const { return refusal_; }

private:
    std::string text_;
    forms::NumberRefusal refusal_;
};

// One press of the conversion button: clears the surface, reads the input voltage
// from the text, and prints the successive-approximation steps two to a line (an
// odd last step alone), the final code, and the delta-sigma stream. With the
// default settings this is the main window's report: 8 steps and 30 bits.
// Throws InputError if the text is no number, std::invalid_argument for settings
// outside their ranges.
void run_conversion_report(forms::Surface& surface, std::string_view input_text,
                           ConverterSettings settings = {});

}  // namespace engine
