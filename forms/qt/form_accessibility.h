// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/form_settings.h"

namespace forms {

class PrintedForm;

// Lets assistive technology read what a form's surface has printed, and names each
// text box by the caption of the label that touches it on its left.
void install_form_accessibility(PrintedForm& form, const FormSettings& settings);

}  // namespace forms
