// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

namespace language {

// Whether the bytes are a whole, well-formed compiled catalogue (.qm) that
// QTranslator may be handed: QTranslator trusts a catalogue's offsets and lengths,
// so a damaged one can make it read outside the file. Checked as a whole: the
// magic number; blocks of known kinds, each once, that fill the file exactly; a
// messages block of messages whose every field lies inside it and that each end;
// hash entries that each point at the start of a message; a context table whose
// entries lie inside it; plural rules that Qt can evaluate; and no dependencies on
// other catalogues, which would be loaded unchecked.
bool sound_catalogue(QByteArrayView bytes);

}  // namespace language
