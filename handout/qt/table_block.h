// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QPainter>
#include <QSet>
#include <QStringList>
#include <vector>

#include "page_flow.h"

class QFontMetricsF;

namespace handout {

// How a table goes onto the page.
struct TableLook {
    QFont font;
    double min_row_height = 0;  // device units; a worksheet gives room to write
    QSet<int> blank_columns;    // columns whose cells are left empty for the student
    // Every cell stays in its row, one too wide for its column drawn narrower there at
    // its full height: for a table of values each read whole beside its name.
    bool narrow_in_place = false;
};

// A table measured for a given width. A cell is never wrapped or cut, so that a
// number is copied as it stands: columns are as wide as nearly all their cells, a
// header wraps only between its words, and a cell wider than its column stands on
// a line of its own beneath its row, after its column's header. Where even that
// leaves the columns too wide for the width, the widest go beneath in every row.
// A text wider than the whole table is drawn narrower, never smaller.
class TableBlock {
public:
    TableBlock(const QStringList& headers, const QList<QStringList>& rows, const TableLook& look,
               const QPaintDevice& device, double width);

    double header_height() const { return header_height_; }
    // Header and every row.
    double height() const;
    // Whether every cell stands in the grid, none on a line beneath its row.
    bool every_cell_in_grid() const;

    // The whole table with its top-left corner at the point, the header row shaded.
    void paint_at(QPainter& painter, QPointF top_left) const;
    // Down the flow, full width: a table longer than the room left continues on the
    // next page under its header again.
    void paint_down(PageFlow& flow) const;

private:
    struct Row {
        double grid_height = 0;
        std::vector<qsizetype> beneath;  // the columns whose cells stand beneath the grid
        double height(double line) const { return grid_height + line * static_cast<double>(beneath.size()); }
    };

    struct ColumnNeeds;
    // The parts of the measuring, in the order the constructor takes them.
    double cell_width(const QFontMetricsF& metrics, const QString& text) const;
    ColumnNeeds measure_columns(const QFontMetricsF& metrics) const;
    std::vector<bool> columns_in_grid(const std::vector<double>& need) const;
    void fit_grid(const ColumnNeeds& needs, const std::vector<bool>& in_grid);
    void wrap_headers(const QFontMetricsF& metrics);
    void lay_out_rows(const QFontMetricsF& metrics, const std::vector<bool>& in_grid);

    void paint_header(QPainter& painter, QPointF top_left) const;
    void paint_row(QPainter& painter, QPointF top_left, qsizetype index) const;
    double row_height(qsizetype index) const;
    double grid_width() const;

    QStringList headers_;
    QList<QStringList> rows_;
    TableLook look_;
    QFont font_;
    const QPaintDevice* device_;
    std::vector<qsizetype> grid_;            // the columns of the grid, in order
    std::vector<double> widths_;             // of the grid's columns
    std::vector<QStringList> header_lines_;  // each grid column's header, wrapped between words
    std::vector<Row> row_layout_;
    double width_ = 0;
    double line_ = 0;     // one line of text with its padding
    double padding_ = 0;  // left and right of a cell's text
    double vertical_padding_ = 0;
    double header_height_ = 0;
};

}  // namespace handout
