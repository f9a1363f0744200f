// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace forms {

// A font as a form's settings store it. Face names are UTF-8.
struct FontSetting {
    std::string face;
    double points = 9.0;
    int weight = 400;       // 400 regular, 700 bold
    int character_set = 0;  // 128 is Shift-JIS
};

enum class ControlKind { text_box, push_button, label };

// One control of a form. Positions and sizes are twips from the top-left corner
// of the form's drawing area.
struct ControlSettings {
    std::string name;
    ControlKind kind = ControlKind::label;
    std::optional<int> index;  // set for an element of a control array
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string caption;              // the caption of a button or label, the text of a text box
    std::optional<FontSetting> font;  // none: the run time's default for the kind
    int tab_index = 0;
};

// A form and its controls, in creation order. The placement is twips from the
// top-left corner of the screen; width and height are those of the drawing area.
struct FormSettings {
    std::string name;
    std::string caption;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    FontSetting font;
    std::vector<ControlSettings> controls;
};

}  // namespace forms
