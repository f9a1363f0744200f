#pragma once

#include <QFont>
#include <QList>
#include <QPainter>
#include <QSet>
#include <QStringList>
#include <vector>

#include "page_flow.h"

namespace handout {

// How a table goes onto the page.
struct TableLook {
    QFont font;
    double min_row_height = 0;  // device units; a worksheet gives room to write
    QSet<int> blank_columns;    // columns whose cells are left empty for the student
};

// A table measured for a given width: columns as wide as their longest text where
// the width allows, else the wide ones share what is left and their cells wrap.
// Blank cells keep the width and height their answer would need.
class TableBlock {
public:
    TableBlock(const QStringList& headers, const QList<QStringList>& rows, const TableLook& look,
               const QPaintDevice& device, double width);

    double header_height() const { return header_height_; }
    // Header and every row.
    double height() const;

    // The whole table with its top-left corner at the point, the header row shaded.
    void paint_at(QPainter& painter, QPointF top_left) const;
    // Down the flow, full width: a table longer than the room left continues on the
    // next page under its header again.
    void paint_down(PageFlow& flow) const;

private:
    void paint_row(QPainter& painter, QPointF top_left, double height, const QStringList& cells,
                   bool header) const;

    QStringList headers_;
    QList<QStringList> rows_;
    TableLook look_;
    std::vector<double> widths_;
    std::vector<double> row_heights_;
    double padding_ = 0;  // left and right of a cell's text
    double vertical_padding_ = 0;
    double header_height_ = 0;
};

}  // namespace handout
