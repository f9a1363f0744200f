// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_text.h"

#include "message_text.h"

namespace explain::qt {

namespace {

// Tab-separated text has no quoting here, so a character that would split the cell is replaced by
// a space. Each is replaced singly: "\r\n" leaves two spaces.
QString escaped_tsv_cell(QString cell) {
    cell.replace(QLatin1Char('\t'), QLatin1Char(' '));
    cell.replace(QLatin1Char('\r'), QLatin1Char(' '));
    cell.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return cell;
}

// Unlike the tab-separated form this keeps the cell's text intact: a"b comes out as "a""b", and a
// cell with none of the four characters is returned as it is.
QString escaped_csv_cell(QString cell) {
    static const QString kNeedsQuotes = QStringLiteral(",\"\r\n");
    bool quoted = false;
    for (const QChar c : cell) quoted = quoted || kNeedsQuotes.contains(c);
    if (!quoted) return cell;
    // Inner quotes are doubled before the outer pair is added; the other order would double the
    // outer ones too.
    cell.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + cell + QLatin1Char('"');
}

// The separator goes only between cells, and an empty row still yields its line end. The caller
// must pass an escape that suits its separator.
template <typename Escape>
QString joined_text(const Table& table, QChar separator, const QString& line_end, Escape escape) {
    QString text;
    auto append_line = [&](const QStringList& cells) {
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i > 0) text += separator;
            text += escape(cells[i]);
        }
        text += line_end;
    };
    append_line(table.headers);
    for (const QStringList& row : table.rows) append_line(row);
    return text;
}

}  // namespace

Table table_text(const explain::Table& table) {
    Table text{message_texts(table.headers), {}};
    text.rows.reserve(static_cast<qsizetype>(table.rows.size()));
    for (const std::vector<explain::Message>& row : table.rows) text.rows.append(message_texts(row));
    return text;
}

// The explain:: qualifier matters: inside this namespace the bare name would find this function
// itself.
Table sar_table(const engine::ConversionTrace& trace) { return table_text(explain::sar_table(trace)); }

Table delta_sigma_table(const engine::ConversionTrace& trace) {
    return table_text(explain::delta_sigma_table(trace));
}

Table comparison_table(const engine::ConversionTrace& trace) {
    return table_text(explain::comparison_table(trace));
}

QString tsv_text(const Table& table) {
    return joined_text(table, QLatin1Char('\t'), QStringLiteral("\n"), escaped_tsv_cell);
}

QString csv_text(const Table& table) {
    return joined_text(table, QLatin1Char(','), QStringLiteral("\r\n"), escaped_csv_cell);
}

}  // namespace explain::qt
