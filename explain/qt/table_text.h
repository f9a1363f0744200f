// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "engine/conversion_trace.h"
#include "explain/explanation_tables.h"

namespace explain::qt {

// An explanation table as the window and the documents show it: each cell of
// explain::Table rendered by message_text.
struct Table {
    QStringList headers;
    QList<QStringList> rows;
};

Table table_text(const explain::Table& table);

// explanation's tables of the trace, rendered.
Table sar_table(const engine::ConversionTrace& trace);
Table delta_sigma_table(const engine::ConversionTrace& trace);
Table comparison_table(const engine::ConversionTrace& trace);

// Tab-separated text, headers first, one line per row ending in "\n". Tabs and
// line breaks inside a cell become spaces.
QString tsv_text(const Table& table);
// Comma-separated text, headers first, each line ending in "\r\n"; a cell holding
// a comma, quote or line break is quoted, its quotes doubled.
QString csv_text(const Table& table);

}  // namespace explain::qt
