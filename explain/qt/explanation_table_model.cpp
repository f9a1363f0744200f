// SPDX-License-Identifier: GPL-3.0-or-later
#include "explanation_table_model.h"

#include <QBrush>
#include <QColor>
#include <algorithm>

#include "message_text.h"

namespace explain::qt {

// Serves one of three conversion tables to a view, the kind and its headers being fixed at
// construction. show_trace copies the trace and sets how many rows are visible, and data and
// shown_table then both fetch their cells through row(). Cells are kept as messages and become
// text only on the way out, so the digits setting changes what data displays but not what
// shown_table copies.
ExplanationTableModel::ExplanationTableModel(TableKind kind, QObject* parent)
    : QAbstractTableModel(parent), kind_(kind) {
    switch (kind) {
        case TableKind::sar: headers_ = message_texts(explain::sar_headers()); break;
        case TableKind::delta_sigma: headers_ = message_texts(explain::delta_sigma_headers()); break;
        case TableKind::comparison: headers_ = message_texts(explain::comparison_headers()); break;
    }
}

void ExplanationTableModel::show_trace(const engine::ConversionTrace& trace, int shown_rows,
                                       int highlighted_row) {
    beginResetModel();
    trace_ = trace;
    // The kept row belongs to the previous trace; without this, asking for the same index again
    // would return its old cells.
    cached_index_ = -1;
    highlighted_row_ = highlighted_row;
    switch (kind_) {
        case TableKind::sar:
            // A count outside the table is cut to fit: with 8 steps, 12 shows 8 rows and -1 shows
            // none.
            shown_rows_ = std::clamp(shown_rows, 0, static_cast<int>(trace.steps.size()));
            break;
        case TableKind::delta_sigma:
            // Worked out for the whole stream at once, because row() looks up the average by cycle
            // index.
            averages_ = explain::running_averages(trace);
            shown_rows_ = std::clamp(shown_rows, 0, static_cast<int>(trace.cycles.size()));
            break;
        case TableKind::comparison:
            comparison_rows_ = explain::comparison_table(trace).rows;
            shown_rows_ = std::clamp(shown_rows, 0, static_cast<int>(comparison_rows_.size()));
            break;
    }
    endResetModel();
}

const ExplanationTableModel::Row& ExplanationTableModel::row(int index) const {
    // The index is not checked here, so callers stay below shown_rows_. For the other two kinds
    // the returned reference is to the single kept row, which the next call with a different index
    // overwrites.
    if (kind_ == TableKind::comparison) return comparison_rows_[static_cast<std::size_t>(index)];
    if (index != cached_index_) {
        cached_row_ =
            kind_ == TableKind::sar
                ? explain::sar_row(trace_, index)
                : explain::delta_sigma_row(trace_, averages_[static_cast<std::size_t>(index)], index);
        cached_index_ = index;
    }
    return cached_row_;
}

Table ExplanationTableModel::shown_table() const {
    Table table{headers_, {}};
    table.rows.reserve(shown_rows_);
    for (int i = 0; i < shown_rows_; ++i) table.rows.append(message_texts(row(i)));
    return table;
}

void ExplanationTableModel::set_digits(CellDigits digits) {
    if (digits == digits_) return;
    // The kept row stays valid here, since it holds messages and not shortened text.
    beginResetModel();
    digits_ = digits;
    endResetModel();
}

int ExplanationTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_rows_;
}

int ExplanationTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant ExplanationTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= shown_rows_) return {};
    const Row& cells = row(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    if (column >= cells.size()) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return cell_text(cells[column], digits_);
    if (role == Qt::ToolTipRole) return message_text(cells[column]);
    // A highlighted row of -1 matches nothing, as a valid index has a row of at least 0.
    if (role == Qt::BackgroundRole && index.row() == highlighted_row_) return QBrush(QColor(255, 236, 150));
    if (role == Qt::TextAlignmentRole && kind_ != TableKind::comparison && index.column() != 1) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant ExplanationTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return headers_.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace explain::qt
