// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <vector>

#include "converted_input.h"

namespace handout {

// The student's worksheet: for each input a new page with the input and both
// tables, every cell but the step and cycle numbers left blank with room to
// write; then the answer key, the same tables filled in and both estimates, for
// each input in turn. No picture or plot: they would give the answers away.
QByteArray worksheet_pdf(const std::vector<ConvertedInput>& inputs);

}  // namespace handout
