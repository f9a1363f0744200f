// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks a source text for translation and stands for it. Every text of a Qt-free
// core is marked so, and so is a text a Qt front holds before translating it: a
// table's names or a series key, later given to tr(), and a terminal line, which
// language::said translates. Qt's lupdate finds every use when run with
// -tr-function-alias QT_TRANSLATE_NOOP+=KELVASTO_TRANSLATABLE, which takes the
// first argument as the context and the second as the source.
#define KELVASTO_TRANSLATABLE(context, source) source
