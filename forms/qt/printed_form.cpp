// SPDX-License-Identifier: GPL-3.0-or-later
#include "printed_form.h"

namespace forms {

// Groups a form's printed runs into lines and joins their text.
QString printed_text(const PrintedForm& form) {
    return QString::fromStdString(plain_text(group_into_lines(form.printed_runs())));
}

}  // namespace forms
