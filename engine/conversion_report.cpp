#include "conversion_report.h"

#include "delta_sigma.h"
#include "forms/palette.h"
#include "successive_approximation.h"

namespace engine {

namespace {

void print_step_label(forms::Surface& surface, std::string_view prefix, int step) {
    std::string label(prefix);
    label += forms::whole_number_text(step).view();
    label += " = ";
    surface.print_and_continue(label);
}

// Cells 7 down to 0, one printed digit each.
void print_code(forms::Surface& surface, const SuccessiveApproximation& conversion) {
    for (int j = 7; j >= 0; --j) {
        surface.print_and_continue(forms::whole_number_text(conversion.cell(j)));
    }
}

}  // namespace

InputError::InputError(std::string text, forms::NumberRefusal refusal)
    : std::runtime_error("\"" + text + "\": " + forms::describe_refusal(refusal)),
      text_(std::move(text)),
      refusal_(refusal) {}

void run_conversion_report(forms::Surface& surface, std::string_view input_text) {
    surface.clear();
    surface.set_persistent_drawing(true);
    surface.set_text_colour(forms::palette_colour(kStepColour));

    const forms::SingleFromText input = forms::text_to_single(input_text);
    if (!input.ok) throw InputError(std::string(input_text), input.refusal);

    SuccessiveApproximation conversion(input.value);
    surface.set_cursor_y(kStepSectionTop);

    // Each pass shows and decides two steps on one line: step 8 - i on cell i and
    // step 9 - i on cell i - 1. A trial code is shown before its step is decided.
    for (int i = 7; i >= 1; i -= 2) {
        const int first_step = 8 - i;
        const int second_step = 9 - i;
        conversion.set_trial_bit(first_step);
        surface.set_cursor_x(0.0f);
        print_step_label(surface, " Step", first_step);
        print_code(surface, conversion);
        surface.print_and_continue("   ");
        conversion.decide(first_step);

        conversion.set_trial_bit(second_step);
        print_step_label(surface, "Step", second_step);
        print_code(surface, conversion);
        surface.new_line();
        conversion.decide(second_step);
    }

    surface.set_text_colour(forms::palette_colour(kResultColour));
    surface.print_and_continue(" A-D変換値 = ");
    print_code(surface, conversion);

    surface.set_cursor_x(0.0f);
    surface.set_cursor_y(kBitStreamTop);
    surface.print_with_new_line(" A-D変換値(ﾋﾞｯﾄｽﾄﾘｰﾑ) = ");
    auto print_bit = [&surface](std::string_view bit) { surface.print_and_continue(bit); };
    run_bit_stream(conversion.input_voltage(), conversion.bit_register(), print_bit);
    surface.print_and_continue("........");
}

}  // namespace engine
