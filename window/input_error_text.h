#pragma once

#include <string>

#include "forms/number_text.h"

namespace window {

// Why an input text was refused, in Japanese for the message box.
std::string japanese_reason(forms::NumberRefusal refusal);

}  // namespace window
