// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_block.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "page_text.h"

namespace handout {

namespace {

struct TableWords {
    Q_DECLARE_TR_FUNCTIONS(handout::table)
};

const QColor kHeaderShade(0xe4, 0xe4, 0xe4);
// The share of a column's cells whose width it must hold: the odd long note in one
// cell goes beneath its row rather than widening the column for every row.
constexpr double kTypicalShare = 0.9;

// Widens the columns towards their targets from what is spare, those that need
// least served first and those that need more than their share of what is left
// given that share. Returns what is still spare.
double grow_towards(std::vector<double>& widths, const std::vector<double>& targets, double spare) {
    std::vector<std::size_t> order(widths.size());
    std::iota(order.begin(), order.end(), 0);
    auto extra = [&](std::size_t c) { return std::max(targets[c] - widths[c], 0.0); };
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return extra(a) < extra(b); });
    for (std::size_t k = 0; k < order.size(); ++k) {
        const double given = std::min(extra(order[k]), spare / static_cast<double>(order.size() - k));
        widths[order[k]] += given;
        spare -= given;
    }
    return spare;
}

// The words of a header packed into lines no wider than the width; a word wider
// than the width has a line of its own.
QStringList wrapped_between_words(const QString& text, const QFontMetricsF& metrics, double width) {
    QStringList lines;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + QLatin1Char(' ') + word) <= width) {
            lines.back() += QLatin1Char(' ') + word;
        } else {
            lines.append(word);
        }
    }
    if (lines.isEmpty()) lines.append(QString());
    return lines;
}

}  // namespace

// What each column asks for, by the widths of its cells and its header.
struct TableBlock::ColumnNeeds {
    std::vector<double> need;         // nearly all its cells, and its header's widest word
    std::vector<double> longest;      // its widest cell
    std::vector<double> header_line;  // its header on one line
};

TableBlock::TableBlock(const QStringList& headers, const QList<QStringList>& rows, const TableLook& look,
                       const QPaintDevice& device, double width)
    : headers_(headers), rows_(rows), look_(look), font_(look.font), device_(&device), width_(width) {
    const QFontMetricsF metrics(look.font, &device);
    padding_ = metrics.averageCharWidth() * 0.35;
    vertical_padding_ = metrics.height() * 0.1;
    line_ = metrics.height() + 2 * vertical_padding_;
    const ColumnNeeds needs = measure_columns(metrics);
    const std::vector<bool> in_grid = columns_in_grid(needs.need);
    fit_grid(needs, in_grid);
    wrap_headers(metrics);
    lay_out_rows(metrics, in_grid);
}

double TableBlock::cell_width(const QFontMetricsF& metrics, const QString& text) const {
    return metrics.horizontalAdvance(text) + 2 * padding_;
}

TableBlock::ColumnNeeds TableBlock::measure_columns(const QFontMetricsF& metrics) const {
    const auto columns = static_cast<std::size_t>(headers_.size());
    ColumnNeeds needs{std::vector<double>(columns), std::vector<double>(columns),
                      std::vector<double>(columns)};
    for (std::size_t c = 0; c < columns; ++c) {
        const auto index = static_cast<qsizetype>(c);
        std::vector<double> cells{0.0};
        for (const QStringList& row : rows_) {
            if (index < row.size()) cells.push_back(cell_width(metrics, row[index]));
        }
        needs.longest[c] = *std::max_element(cells.begin(), cells.end());
        // Rounded up, so that a table of few rows holds every cell.
        const auto at = cells.begin() + static_cast<std::ptrdiff_t>(
                                            std::ceil(static_cast<double>(cells.size() - 1) * kTypicalShare));
        std::nth_element(cells.begin(), at, cells.end());
        double widest_word = 0;
        for (const QString& word : headers_[index].split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest_word = std::max(widest_word, cell_width(metrics, word));
        needs.need[c] = std::max(*at, widest_word);
        needs.header_line[c] = cell_width(metrics, headers_[index]);
    }
    return needs;
}

std::vector<bool> TableBlock::columns_in_grid(const std::vector<double>& need) const {
    // The widest columns leave the grid, the first (the step or cycle) never.
    const std::size_t columns = need.size();
    std::vector<bool> in_grid(columns, true);
    if (look_.narrow_in_place) return in_grid;
    auto grid_need = [&] {
        double sum = 0;
        for (std::size_t c = 0; c < columns; ++c) sum += in_grid[c] ? need[c] : 0.0;
        return sum;
    };
    while (grid_need() > width_) {
        std::size_t widest = 0;
        for (std::size_t c = 1; c < columns; ++c) {
            if (in_grid[c] && (widest == 0 || need[c] > need[widest])) widest = c;
        }
        if (widest == 0) break;
        in_grid[widest] = false;
    }
    return in_grid;
}

void TableBlock::fit_grid(const ColumnNeeds& needs, const std::vector<bool>& in_grid) {
    std::vector<double> wanted_cells, wanted_header;
    for (std::size_t c = 0; c < in_grid.size(); ++c) {
        if (!in_grid[c]) continue;
        grid_.push_back(static_cast<qsizetype>(c));
        widths_.push_back(needs.need[c]);
        wanted_cells.push_back(needs.longest[c]);
        wanted_header.push_back(needs.header_line[c]);
    }
    // Room to spare goes first to the long cells that it can bring into the grid,
    // then to headers on one line, then to every column in proportion, so that the
    // grid spans the width.
    double spare = width_ - std::accumulate(widths_.begin(), widths_.end(), 0.0);
    if (spare < 0 && !widths_.empty()) {
        // Only a table whose cells are drawn narrower in place overruns: its widest
        // column gives up what the others need.
        double& widest = *std::max_element(widths_.begin(), widths_.end());
        widest = std::max(widest + spare, 0.0);
        spare = 0;
    }
    for (std::size_t g = 0; g < widths_.size(); ++g) {
        if (wanted_cells[g] - widths_[g] > spare) wanted_cells[g] = widths_[g];
    }
    spare = grow_towards(widths_, wanted_cells, spare);
    spare = grow_towards(widths_, wanted_header, spare);
    const double used = width_ - spare;
    if (used > 0 && spare > 0) {
        for (double& column : widths_) column *= width_ / used;
    }
}

void TableBlock::wrap_headers(const QFontMetricsF& metrics) {
    std::size_t header_lines = 1;
    for (std::size_t g = 0; g < grid_.size(); ++g) {
        header_lines_.push_back(
            wrapped_between_words(headers_[grid_[g]], metrics, widths_[g] - 2 * padding_));
        header_lines = std::max(header_lines, static_cast<std::size_t>(header_lines_.back().size()));
    }
    header_height_ = metrics.height() * static_cast<double>(header_lines) + 2 * vertical_padding_;
}

void TableBlock::lay_out_rows(const QFontMetricsF& metrics, const std::vector<bool>& in_grid) {
    row_layout_.reserve(static_cast<std::size_t>(rows_.size()));
    for (const QStringList& row : rows_) {
        Row layout{std::max(look_.min_row_height, line_), {}};
        std::size_t g = 0;
        for (std::size_t c = 0; c < in_grid.size(); ++c) {
            const auto index = static_cast<qsizetype>(c);
            const bool blank = look_.blank_columns.contains(static_cast<int>(c));
            if (in_grid[c]) {
                // A blank cell is written in by hand and needs no more than its column.
                if (!blank && !look_.narrow_in_place && index < row.size() &&
                    cell_width(metrics, row[index]) > widths_[g] + 1e-9)
                    layout.beneath.push_back(index);
                ++g;
            } else {
                layout.beneath.push_back(index);
            }
        }
        row_layout_.push_back(layout);
    }
}

bool TableBlock::every_cell_in_grid() const {
    return std::all_of(row_layout_.begin(), row_layout_.end(),
                       [](const Row& row) { return row.beneath.empty(); });
}

double TableBlock::row_height(qsizetype index) const {
    const Row& row = row_layout_[static_cast<std::size_t>(index)];
    // A worksheet's line beneath is written in by hand too.
    const double line = std::max(line_, look_.min_row_height);
    return row.height(row.beneath.empty() ? 0 : line);
}

double TableBlock::height() const {
    double height = header_height_;
    for (qsizetype r = 0; r < rows_.size(); ++r) height += row_height(r);
    return height;
}

double TableBlock::grid_width() const { return std::accumulate(widths_.begin(), widths_.end(), 0.0); }

void TableBlock::paint_header(QPainter& painter, QPointF top_left) const {
    const QFontMetricsF metrics(font_, device_);
    double x = top_left.x();
    for (std::size_t g = 0; g < grid_.size(); ++g) {
        const QRectF cell(x, top_left.y(), widths_[g], header_height_);
        painter.fillRect(cell, kHeaderShade);
        painter.drawRect(cell);
        double y = top_left.y() + vertical_padding_;
        for (const QString& line : header_lines_[g]) {
            paint_one_line(painter, QRectF(x + padding_, y, widths_[g] - 2 * padding_, metrics.height()),
                           line);
            y += metrics.height();
        }
        x += widths_[g];
    }
}

void TableBlock::paint_row(QPainter& painter, QPointF top_left, qsizetype index) const {
    const Row& row = row_layout_[static_cast<std::size_t>(index)];
    const QStringList& cells = rows_[index];
    const double height = row_height(index);
    const double beneath_line =
        row.beneath.empty() ? 0 : (height - row.grid_height) / static_cast<double>(row.beneath.size());
    auto shown = [&](qsizetype c) {
        return c < cells.size() && !look_.blank_columns.contains(static_cast<int>(c));
    };
    double x = top_left.x();
    for (std::size_t g = 0; g < grid_.size(); ++g) {
        const qsizetype c = grid_[g];
        // The first column runs down beside the lines beneath, which it numbers.
        const QRectF cell(x, top_left.y(), widths_[g], g == 0 ? height : row.grid_height);
        painter.drawRect(cell);
        const bool beneath = std::find(row.beneath.begin(), row.beneath.end(), c) != row.beneath.end();
        const QString text = beneath ? QStringLiteral("↓") : shown(c) ? cells[c] : QString();
        paint_one_line(painter, cell.adjusted(padding_, vertical_padding_, -padding_, 0), text);
        x += widths_[g];
    }
    if (row.beneath.empty()) return;
    const double indent = grid_.size() > 1 ? widths_[0] : 0.0;
    const QRectF area(top_left.x() + indent, top_left.y() + row.grid_height, grid_width() - indent,
                      height - row.grid_height);
    painter.drawRect(area);
    double y = area.top();
    for (const qsizetype c : row.beneath) {
        // A header and its cell on a line beneath the row, apart as the language spaces them.
        const QString text = shown(c) ? TableWords::tr("%1　%2").arg(headers_[c], cells[c]) : headers_[c];
        paint_one_line(
            painter,
            QRectF(area.left() + padding_, y + vertical_padding_, area.width() - 2 * padding_, beneath_line),
            text);
        y += beneath_line;
    }
}

void TableBlock::paint_at(QPainter& painter, QPointF top_left) const {
    painter.save();
    use_black_ink(painter, font_);
    paint_header(painter, top_left);
    double y = top_left.y() + header_height_;
    for (qsizetype r = 0; r < rows_.size(); ++r) {
        paint_row(painter, QPointF(top_left.x(), y), r);
        y += row_height(r);
    }
    painter.restore();
}

void TableBlock::paint_down(PageFlow& flow) const {
    QPainter& painter = flow.painter();
    painter.save();
    use_black_ink(painter, font_);
    // A header goes with the row below it, so neither stands alone at a page's foot.
    bool header_due = true;
    for (qsizetype r = 0; r < rows_.size(); ++r) {
        const double height = row_height(r);
        if (header_due || height > flow.room()) {
            flow.keep_together(header_height_ + height);
            paint_header(painter, flow.take(header_height_).topLeft());
            header_due = false;
        }
        paint_row(painter, flow.take(height).topLeft(), r);
    }
    if (rows_.isEmpty()) paint_header(painter, flow.take(header_height_).topLeft());
    painter.restore();
}

}  // namespace handout
