// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet_document.h"

#include <QFontMetricsF>
#include <algorithm>

#include "explain/qt/message_text.h"
#include "page_text.h"

namespace handout {

namespace {

constexpr double kAnswerBoxMillimetres = 9.0;
constexpr double kFieldShare = 0.5;  // of the width, for 学籍番号; 氏名 takes the rest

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

void paint_fields(PageFlow& flow, const PageFonts& fonts, const Fields& part) {
    const QStringList fields = explain::qt::message_texts(part.labels);
    const QRectF band = flow.take(flow.mm(kAnswerBoxMillimetres));
    const double gap = flow.mm(kBlockGapMillimetres);
    const double first = band.width() * kFieldShare - gap / 2;
    const QRectF second(band.left() + first + gap, band.top(), band.width() - first - gap, band.height());
    paint_labelled_box(flow.painter(), fonts, QRectF(band.topLeft(), QSizeF(first, band.height())),
                       label_width(flow.painter(), fonts, {fields[0]}), fields[0], {});
    paint_labelled_box(flow.painter(), fonts, second, label_width(flow.painter(), fonts, {fields[1]}),
                       fields[1], {});
    flow.skip(gap);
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
        heights.push_back(
            metrics.boundingRect(QRectF(0, 0, flow.width() - 2 * inset, 1e9), flags, rule).height());
        height += heights.back();
    }
    height += inset;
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
    const bool filled = !values.isEmpty();
    const double box = flow.mm(kAnswerBoxMillimetres);
    const double gap = flow.mm(1.5);
    flow.keep_together(caption_height(flow, fonts) + static_cast<double>(labels.size()) * (box + gap));
    paint_caption(flow, fonts, explain::qt::message_text(part.caption));
    const double labels_width = label_width(flow.painter(), fonts, labels);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        paint_labelled_box(flow.painter(), fonts, flow.take(box), labels_width, labels[i],
                           filled ? values[i] : QString());
        flow.skip(gap);
    }
    flow.skip(flow.mm(kBlockGapMillimetres));
}

}  // namespace handout
