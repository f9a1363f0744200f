// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1_settings.h"

#include "forms/form_fonts.h"

namespace window {

namespace {

forms::FormSettings make_settings() {
    using forms::ControlKind;
    forms::FormSettings form;
    form.name = "Form1";
    form.caption = "Kelvasto";
    form.left = 1020;
    form.top = 1530;
    form.width = 3570;
    form.height = 2460;
    form.font = forms::form_font_setting(9.75);
    // Creation order; the labels head the two printed sections, which the report
    // starts at y 700 (below "ΔΣ型") and y 1450 (below "逐次比較型").
    form.controls = {
        {"Text1", ControlKind::text_box, std::nullopt, 930, 60, 615, 285, "Text1",
         forms::form_font_setting(9.0), 1},
        {"Command1", ControlKind::push_button, 0, 1710, 60, 1065, 315, "A-D変換", std::nullopt, 0},
        {"Label1", ControlKind::label, 2, 60, 1170, 1245, 225, "逐次比較型",
         forms::form_font_setting(11.25, 700), 4},
        {"Label1", ControlKind::label, 1, 30, 90, 915, 225, "入力電圧", std::nullopt, 3},
        {"Label1", ControlKind::label, 0, 60, 450, 885, 225, "ΔΣ型", forms::form_font_setting(11.25, 700), 2},
    };
    return form;
}

}  // namespace

const forms::FormSettings& form1_settings() {
    static const forms::FormSettings settings = make_settings();
    return settings;
}

}  // namespace window
