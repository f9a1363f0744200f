#include "table_block.h"

#include <QFontMetricsF>
#include <algorithm>
#include <numeric>

namespace handout {

namespace {

constexpr int kWrap = Qt::TextWrapAnywhere;
const QColor kHeaderShade(0xe4, 0xe4, 0xe4);
// The share of a column's cells whose width it must hold without wrapping.
constexpr double kTypicalShare = 0.9;
constexpr double kLeastColumnCharacters = 10;

// Columns as wide as nearly all their cells where that fits, the room to spare
// going first to the columns whose longest cells would otherwise wrap, then to all
// in proportion so the table spans its width. Where the typical widths do not fit, the narrow
// columns keep theirs and the wide ones share what is left equally.
std::vector<double> share_width(const std::vector<double>& typical, const std::vector<double>& longest,
                                double total) {
    const double needed = std::accumulate(typical.begin(), typical.end(), 0.0);
    std::vector<double> widths = typical;
    std::vector<std::size_t> order(typical.size());
    std::iota(order.begin(), order.end(), 0);
    if (needed <= total) {
        // The columns that need least to stop wrapping are served first; those that
        // need more than their share of what is left get that share each.
        auto extra = [&](std::size_t c) { return longest[c] - typical[c]; };
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return extra(a) < extra(b); });
        double spare = total - needed;
        for (std::size_t k = 0; k < order.size(); ++k) {
            const double given = std::min(extra(order[k]), spare / static_cast<double>(order.size() - k));
            widths[order[k]] += given;
            spare -= given;
        }
        // What is still left widens every column by its share of the width.
        const double used = total - spare;
        for (double& column : widths) column *= total / used;
        return widths;
    }
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return typical[a] < typical[b]; });
    double left = total;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const double fair = left / static_cast<double>(order.size() - k);
        widths[order[k]] = std::min(typical[order[k]], fair);
        left -= widths[order[k]];
    }
    return widths;
}

}  // namespace

TableBlock::TableBlock(const QStringList& headers, const QList<QStringList>& rows, const TableLook& look,
                       const QPaintDevice& device, double width)
    : headers_(headers), rows_(rows), look_(look) {
    const QFontMetricsF metrics(look.font, &device);
    padding_ = metrics.averageCharWidth() * 0.6;
    vertical_padding_ = metrics.height() * 0.08;
    // A column asks for the width of nearly all its cells: the odd long note in one
    // cell wraps rather than widening the column for every row.
    std::vector<double> typical(static_cast<std::size_t>(headers.size()), 0.0);
    std::vector<double> longest(typical.size(), 0.0);
    for (qsizetype c = 0; c < headers.size(); ++c) {
        std::vector<double> cells{metrics.horizontalAdvance(headers[c])};
        for (const QStringList& row : rows) {
            if (c < row.size()) cells.push_back(metrics.horizontalAdvance(row[c]));
        }
        const double most = *std::max_element(cells.begin(), cells.end());
        longest[static_cast<std::size_t>(c)] = most + 2 * padding_;
        const auto at = cells.begin() +
                        static_cast<std::ptrdiff_t>(static_cast<double>(cells.size() - 1) * kTypicalShare);
        std::nth_element(cells.begin(), at, cells.end());
        // Never so narrow that a note wraps a character to a line.
        const double least = std::min(most, metrics.averageCharWidth() * kLeastColumnCharacters);
        typical[static_cast<std::size_t>(c)] = std::max(*at, least) + 2 * padding_;
    }
    widths_ = share_width(typical, longest, width);

    // A blank cell is written in by hand and needs only the row's least height.
    auto height_of = [&](const QStringList& cells, double least, const QSet<int>& blank) {
        double height = std::max(least, metrics.height() + 2 * vertical_padding_);
        for (qsizetype c = 0; c < cells.size() && c < headers.size(); ++c) {
            if (blank.contains(static_cast<int>(c))) continue;
            const double inner = widths_[static_cast<std::size_t>(c)] - 2 * padding_;
            const QRectF bounds = metrics.boundingRect(QRectF(0, 0, inner, 1e9), kWrap, cells[c]);
            height = std::max(height, bounds.height() + 2 * vertical_padding_);
        }
        return height;
    };
    header_height_ = height_of(headers, 0, {});
    row_heights_.reserve(static_cast<std::size_t>(rows.size()));
    for (const QStringList& row : rows)
        row_heights_.push_back(height_of(row, look.min_row_height, look.blank_columns));
}

double TableBlock::height() const {
    return std::accumulate(row_heights_.begin(), row_heights_.end(), header_height_);
}

void TableBlock::paint_row(QPainter& painter, QPointF top_left, double height, const QStringList& cells,
                           bool header) const {
    double x = top_left.x();
    for (std::size_t c = 0; c < widths_.size(); ++c) {
        const QRectF cell(x, top_left.y(), widths_[c], height);
        if (header) painter.fillRect(cell, kHeaderShade);
        painter.drawRect(cell);
        const auto index = static_cast<qsizetype>(c);
        if (index < cells.size() && (header || !look_.blank_columns.contains(static_cast<int>(c)))) {
            const QRectF inner = cell.adjusted(padding_, vertical_padding_, -padding_, 0);
            painter.drawText(inner, kWrap | Qt::AlignLeft | Qt::AlignTop, cells[index]);
        }
        x += widths_[c];
    }
}

void TableBlock::paint_at(QPainter& painter, QPointF top_left) const {
    painter.save();
    painter.setFont(look_.font);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    paint_row(painter, top_left, header_height_, headers_, true);
    double y = top_left.y() + header_height_;
    for (qsizetype r = 0; r < rows_.size(); ++r) {
        const double height = row_heights_[static_cast<std::size_t>(r)];
        paint_row(painter, QPointF(top_left.x(), y), height, rows_[r], false);
        y += height;
    }
    painter.restore();
}

void TableBlock::paint_down(PageFlow& flow) const {
    QPainter& painter = flow.painter();
    painter.save();
    painter.setFont(look_.font);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    // A header goes with the row below it, so neither stands alone at a page's foot.
    bool header_due = true;
    for (qsizetype r = 0; r < rows_.size(); ++r) {
        const double height = row_heights_[static_cast<std::size_t>(r)];
        if (header_due || height > flow.room()) {
            flow.keep_together(header_height_ + height);
            paint_row(painter, flow.take(header_height_).topLeft(), header_height_, headers_, true);
            header_due = false;
        }
        paint_row(painter, flow.take(height).topLeft(), height, rows_[r], false);
    }
    if (rows_.isEmpty())
        paint_row(painter, flow.take(header_height_).topLeft(), header_height_, headers_, true);
    painter.restore();
}

}  // namespace handout
