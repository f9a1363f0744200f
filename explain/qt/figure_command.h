// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "engine/conversion_trace.h"

namespace explain::qt {

// Every figure of 解説 by the name --figure takes.
struct FigureName {
    const char* name;
    const char* what;  // for --figure list, a source of language::said
};
const std::vector<FigureName>& figure_names();

// Where a block diagram stands: a step (1 to N) or a cycle (1 to M); the last
// one when not given.
struct FigurePlace {
    std::optional<int> step;
    std::optional<int> cycle;
};

// The figure as a picture, SVG when svg is true (its values as text, every digit),
// else PNG; nothing for a name that is no figure.
std::optional<QByteArray> figure_picture(const std::string& name, const engine::ConversionTrace& trace,
                                         FigurePlace place, bool svg);

// --figure NAME FILE [TEXT] and --figure list: the names on stdout, or the figure
// written through the checked writer. A wrong name or place, or a text that is no
// number, is one line and 2; a file that cannot be written one line and 1, with
// nothing half-written.
int run_figure_command(const std::vector<std::string>& texts, engine::ConverterSettings settings,
                       FigurePlace place);

}  // namespace explain::qt
