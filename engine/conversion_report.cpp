// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion_report.h"

#include "delta_sigma.h"
#include "forms/palette.h"
#include "forms/printable_text.h"
#include "successive_approximation.h"

namespace engine {

namespace {

void print_step_label(forms::Surface& surface, std::string_view prefix, int step) {
    std::string label(prefix);
    label += forms::whole_number_text(step).view();
    label += " = ";
    surface.print_and_continue(label);
}

// Cells N-1 down to 0, one printed digit each.
void print_code(forms::Surface& surface, const SuccessiveApproximation& conversion) {
    for (int j = conversion.bits() - 1; j >= 0; --j) {
        surface.print_and_continue(forms::whole_number_text(conversion.cell(j)));
    }
}

// "TEXT": reason, with the text as a message may quote it.
std::string refusal_message(std::string_view text, forms::NumberRefusal refusal) {
    std::string message = "\"";
    message += forms::printable_excerpt(text);
    message += "\": ";
    message += forms::describe_refusal(refusal);
    return message;
}

}  // namespace

InputError::InputError(std::string text, forms::NumberRefusal refusal)
    : std::runtime_error(refusal_message(text, refusal)), text_(std::move(text)), refusal_(refusal) {}

void run_conversion_report(forms::Surface& surface, std::string_view input_text, ConverterSettings settings) {
    settings.require_valid();
    surface.clear();
    surface.set_persistent_drawing(true);
    surface.set_text_colour(forms::palette_colour(kStepColour));

    const forms::SingleFromText input = forms::text_to_single(input_text);
    if (!input.ok) throw InputError(std::string(input_text), input.refusal);

    SuccessiveApproximation conversion(input.value, settings.bits);
    surface.set_cursor_y(kStepSectionTop);

    // Each line shows two steps: an odd step on the left, the next step on the
    // right. A trial code is shown before its step is decided.
    const auto show_trial = [&](int step) {
        const bool left = step % 2 == 1;
        if (left) surface.set_cursor_x(0.0f);
        print_step_label(surface, left ? " Step" : "Step", step);
        print_code(surface, conversion);
        if (!left || step == settings.bits)  // an odd word length ends on a line of one step
            surface.new_line();
        else
            surface.print_and_continue("   ");
    };
    conversion.convert(show_trial, [](int, float) {});

    surface.set_text_colour(forms::palette_colour(kResultColour));
    surface.print_and_continue(" A-D変換値 = ");
    print_code(surface, conversion);

    surface.set_cursor_x(0.0f);
    surface.set_cursor_y(kBitStreamTop);
    surface.print_with_new_line(" A-D変換値(ﾋﾞｯﾄｽﾄﾘｰﾑ) = ");
    auto print_bit = [&surface](const Cycle& cycle) { surface.print_and_continue(cycle.bit ? "1" : "0"); };
    run_bit_stream(conversion.input_voltage(), conversion.bit_register(), settings.cycles, print_bit);
    surface.print_and_continue("........");
}

}  // namespace engine
