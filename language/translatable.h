// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks a source text for translation and stands for it. Qt's lupdate finds every
// use when run with -tr-function-alias QT_TRANSLATE_NOOP+=KELVASTO_TRANSLATABLE,
// which takes the first argument as the context and the second as the source.
#define KELVASTO_TRANSLATABLE(context, source) source
