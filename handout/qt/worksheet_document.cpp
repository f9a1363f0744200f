// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet_document.h"

#include <QFontMetricsF>
#include <algorithm>
#include <numeric>
#include <vector>

#include "explain/qt/message_text.h"
#include "page_text.h"

namespace handout {

namespace {

// Draws the worksheet's own parts in device units, turning millimetres into units by the
// resolution of the page. The fields go into a band the caller places and report the height they
// used, while the rules and the answers take their room from the flow, which then stands below
// them. Fields and answers share one labelled box, drawn in the body font that its label width was
// measured in.
constexpr double kAnswerBoxMillimetres = 9.0;
constexpr double kFieldGapMillimetres = 2.0;

// The widest label plus one average character, which keeps the text clear of the box. A list of
// one label gives that label's own width; the whole list gives a common one.
double label_width(const QPainter& painter, const PageFonts& fonts, const QStringList& labels) {
    const QFontMetricsF metrics(fonts.body, painter.device());
    double widest = 0;
    for (const QString& label : labels) widest = std::max(widest, metrics.horizontalAdvance(label));
    return widest + metrics.averageCharWidth();
}

// A label and, right of it from label_width on, a framed box the rest of the band
// wide, with the value in it when the key gives one.
void paint_labelled_box(QPainter& painter, const PageFonts& fonts, const QRectF& band, double label_width,
                        const QString& label, const QString& value) {
    const QFontMetricsF metrics(fonts.body, painter.device());
    // Centres one line of text in the band; label and value share this top, so they stand on the
    // same line.
    const double text_top = band.top() + (band.height() - metrics.height()) / 2;
    painter.save();
    use_black_ink(painter, fonts.body);
    paint_one_line(painter, QRectF(band.left(), text_top, label_width, metrics.height()), label);
    const QRectF box(band.left() + label_width, band.top(), band.width() - label_width, band.height());
    painter.drawRect(box);
    if (!value.isEmpty()) {
        const double inset = metrics.averageCharWidth() * 0.5;
        paint_one_line(
            painter, QRectF(box.left() + inset, text_top, box.width() - 2 * inset, metrics.height()), value);
    }
    painter.restore();
}

}  // namespace

// Each label is measured alone, so its box starts right after it. Only the band's left, top and
// width count: the height comes from the answer box's millimetres.
double paint_fields(QPainter& painter, const PageFonts& fonts, const QStringList& labels,
                    const QRectF& band) {
    // 氏名 and 日付 take more of the width than 学年, 組 and 番号; any other count shares it evenly.
    const std::vector<double> shares =
        labels.size() == 5 ? std::vector<double>{1.0, 1.0, 1.2, 3.0, 2.0}
                           : std::vector<double>(static_cast<std::size_t>(labels.size()), 1.0);
    const double height = painter.device()->logicalDpiY() * kAnswerBoxMillimetres / 25.4;
    const double gap = painter.device()->logicalDpiX() * kFieldGapMillimetres / 25.4;
    const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
    // The gaps come off first, one fewer than the fields. With five labels and 820 units left, the
    // shares add up to 8.2 and the fields get 100, 100, 120, 300 and 200.
    const double room = band.width() - gap * static_cast<double>(labels.size() - 1);
    double x = band.left();
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const double width = room * shares[static_cast<std::size_t>(i)] / total;
        paint_labelled_box(painter, fonts, QRectF(x, band.top(), width, height),
                           label_width(painter, fonts, {labels[i]}), labels[i], {});
        x += width + gap;
    }
    return height + painter.device()->logicalDpiY() * kBlockGapMillimetres / 25.4;
}

// The rules framed, one a line, each wrapped between its words where it must.
void paint_rules(PageFlow& flow, const PageFonts& fonts, const Rules& part) {
    paint_caption(flow, fonts, explain::qt::message_text(part.caption));
    QPainter& painter = flow.painter();
    const QFontMetricsF metrics(fonts.body, painter.device());
    const double inset = metrics.averageCharWidth();
    const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    const QStringList rules = explain::qt::message_texts(part.rules);
    double height = inset;
    std::vector<double> heights;
    for (const QString& rule : rules) {
        // Measured with the same width and flags as the drawing below, or a rule could wrap into
        // more lines than its height allows. The huge height only keeps the measuring rectangle
        // from limiting the text.
        heights.push_back(
            metrics.boundingRect(QRectF(0, 0, flow.width() - 2 * inset, 1e9), flags, rule).height());
        height += heights.back();
    }
    height += inset;
    // The frame is taken in one piece, so its height, every rule plus an inset above and below,
    // must be known by now.
    const QRectF box = flow.take(height);
    painter.save();
    use_black_ink(painter, fonts.body);
    painter.drawRect(box);
    double y = box.top() + inset;
    for (qsizetype r = 0; r < rules.size(); ++r) {
        const double rule_height = heights[static_cast<std::size_t>(r)];
        painter.drawText(QRectF(box.left() + inset, y, box.width() - 2 * inset, rule_height), flags,
                         rules[r]);
        y += rule_height;
    }
    painter.restore();
    flow.skip(flow.mm(kBlockGapMillimetres));
}

// The final code, the stream and both estimates, each in a box of its own; the key
// fills them in.
void paint_answers(PageFlow& flow, const PageFonts& fonts, const Answers& part) {
    const QStringList labels = explain::qt::message_texts(part.labels);
    const QStringList values = explain::qt::message_texts(part.values);
    // No values means the student's blank sheet. Otherwise values are matched to labels by
    // position, so there must be at least one for each label.
    const bool filled = !values.isEmpty();
    const double box = flow.mm(kAnswerBoxMillimetres);
    const double gap = flow.mm(1.5);
    // Counts the gap under every box, the last included: four answers need 4 × (9 + 1.5) = 42 mm
    // besides the caption.
    flow.keep_together(caption_height(flow, fonts) + static_cast<double>(labels.size()) * (box + gap));
    paint_caption(flow, fonts, explain::qt::message_text(part.caption));
    // One width for all labels, so that the boxes line up on their left edges.
    const double labels_width = label_width(flow.painter(), fonts, labels);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        paint_labelled_box(flow.painter(), fonts, flow.take(box), labels_width, labels[i],
                           filled ? values[i] : QString());
        flow.skip(gap);
    }
    flow.skip(flow.mm(kBlockGapMillimetres));
}

}  // namespace handout
