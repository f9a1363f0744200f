#pragma once

#include <string>

#include "number_text.h"

namespace forms {

// Why an input text was refused, in Japanese, for the windows' messages.
std::string japanese_reason(NumberRefusal refusal);

}  // namespace forms
