// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "forms/translatable.h"

namespace cli {

// The language the command line writes its messages and help in, for the rest of
// the run: Japanese, the source texts', or a catalogue's. English until chosen,
// as under the C locale. A language without a catalogue gives the source texts.
void speak(std::string_view language);
std::string_view spoken();

// A text marked KELVASTO_TRANSLATABLE as the chosen language says it, with %1 to %9
// replaced by the arguments in one pass. A source no catalogue holds stays as it is.
std::string said(std::string_view source, std::initializer_list<std::string_view> arguments = {});

}  // namespace cli
