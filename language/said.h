// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "language/translatable.h"

namespace language {

// The language the lines on the terminal are written in, for the rest of the run:
// Japanese, the source texts', or a catalogue's. English until chosen, as under
// the C locale. A language without a catalogue gives the source texts. The command
// line chooses it, and the desktop half takes the same from the request, whatever
// language its windows speak.
void tell_in(std::string_view language);
std::string_view told_language();

// A text marked KELVASTO_TRANSLATABLE in a context "cli::..." or "terminal::..." as
// the chosen language says it, with %1 to %9 replaced by the arguments in one pass.
// A source no catalogue holds stays as it is. Needs no toolkit, so that even the
// line saying the toolkit could not start is told in the run's language.
std::string said(std::string_view source, std::initializer_list<std::string_view> arguments = {});

}  // namespace language
