// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "cell_text.h"
#include "engine/conversion_trace.h"
#include "explain/explanation_tables.h"
#include "table_text.h"

namespace explain::qt {

enum class TableKind {
    sar,          // one row per successive-approximation step
    delta_sigma,  // one row per delta-sigma cycle
    comparison,   // the two estimates side by side
};

// One explanation table over a trace, for a QTableView. Rows are written only when
// the view asks for them, so a 4096-cycle table costs no more than the rows shown.
// A cell shows its digits as cell_text writes them (shortened unless every digit is
// asked for); its tool tip, and every copy of the table, hold the exact text.
class ExplanationTableModel : public QAbstractTableModel {
public:
    explicit ExplanationTableModel(TableKind kind, QObject* parent = nullptr);

    // Shows the first shown_rows rows of the trace's table, with the row
    // highlighted if it is given.
    void show_trace(const engine::ConversionTrace& trace, int shown_rows, int highlighted_row = -1);
    // The rows shown, as text for copying and saving: every digit, as it stands.
    Table shown_table() const;
    void set_digits(CellDigits digits);
    CellDigits digits() const { return digits_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    using Row = std::vector<explain::Message>;
    const Row& row(int index) const;

    TableKind kind_;
    QStringList headers_;
    engine::ConversionTrace trace_;
    std::vector<explain::RunningAverage> averages_;
    std::vector<Row> comparison_rows_;
    int shown_rows_ = 0;
    int highlighted_row_ = -1;
    CellDigits digits_ = CellDigits::shortened;
    // A view asks for a row cell by cell, so the last row made is kept.
    mutable int cached_index_ = -1;
    mutable Row cached_row_;
};

}  // namespace explain::qt
