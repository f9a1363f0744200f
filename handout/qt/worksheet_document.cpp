// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet_document.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <algorithm>

#include "explain/qt/message_text.h"
#include "explain/qt/table_text.h"
#include "handout/worksheet_content.h"
#include "page_text.h"
#include "pdf_pages.h"
#include "table_block.h"
#include "table_section.h"

namespace handout {

namespace {

// Tall enough for handwriting of a value.
constexpr double kWritingRowMillimetres = 6.0;
constexpr double kAnswerBoxMillimetres = 9.0;
constexpr double kFieldShare = 0.5;  // of the width, for 学籍番号; 氏名 takes the rest

// Every column but the first, the step or cycle number: each of the others either
// is an answer or follows from one.
QSet<int> answer_columns(const explain::qt::Table& table) {
    QSet<int> columns;
    for (int c = 1; c < table.headers.size(); ++c) columns.insert(c);
    return columns;
}

explain::qt::Table stream_table(const engine::ConversionTrace& trace, bool with_exact_values) {
    return explain::qt::table_text(handout::worksheet_delta_sigma_table(trace, with_exact_values));
}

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
    painter.setFont(fonts.body);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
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

void paint_fields(PageFlow& flow, const PageFonts& fonts) {
    const QStringList fields = explain::qt::message_texts(handout::worksheet_fields());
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
void paint_rules(PageFlow& flow, const PageFonts& fonts) {
    paint_caption(flow, fonts, QCoreApplication::translate("handout::worksheet", "計算のきまり"));
    QPainter& painter = flow.painter();
    const QFontMetricsF metrics(fonts.body, painter.device());
    const double inset = metrics.averageCharWidth();
    const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    QStringList rules;
    for (const QString& rule : explain::qt::message_texts(handout::worksheet_rules()))
        rules.append(QCoreApplication::translate("handout::worksheet", "・%1").arg(rule));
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
    painter.setFont(fonts.body);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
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
void paint_answers(PageFlow& flow, const PageFonts& fonts, const engine::ConversionTrace& trace,
                   bool filled) {
    const QStringList labels = explain::qt::message_texts(handout::worksheet_answers());
    const QStringList values = explain::qt::message_texts(handout::worksheet_answer_values(trace));
    const double box = flow.mm(kAnswerBoxMillimetres);
    const double gap = flow.mm(1.5);
    flow.keep_together(caption_height(flow, fonts) + static_cast<double>(labels.size()) * (box + gap));
    paint_caption(flow, fonts, QCoreApplication::translate("handout::worksheet", "答え"));
    const double labels_width = label_width(flow.painter(), fonts, labels);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        paint_labelled_box(flow.painter(), fonts, flow.take(box), labels_width, labels[i],
                           filled ? values[i] : QString());
        flow.skip(gap);
    }
    flow.skip(flow.mm(kBlockGapMillimetres));
}

void paint_student_pages(PageFlow& flow, const PageFonts& fonts, const ConvertedInput& input) {
    flow.start_page();
    paint_input_heading(flow, fonts, QCoreApplication::translate("handout::worksheet", "ワークシート"),
                        input);
    paint_fields(flow, fonts);
    paint_rules(flow, fonts);
    paint_paragraph(flow, fonts.body,
                    QCoreApplication::translate(
                        "handout::worksheet",
                        "空欄に、各ステップの試行コードと判定、各サイクルの積分器の値と出力ビットなどを"
                        "書き入れ、最後に答えの欄を埋めましょう。"));
    flow.skip(flow.mm(kBlockGapMillimetres));
    const double row = flow.mm(kWritingRowMillimetres);
    const explain::qt::Table sar = explain::qt::sar_table(input.trace);
    paint_table_section(flow, fonts, QCoreApplication::translate("handout::worksheet", "逐次比較型"), sar,
                        {fonts.table, row, answer_columns(sar)});
    const explain::qt::Table stream = stream_table(input.trace, false);
    paint_table_section(flow, fonts, QCoreApplication::translate("handout::worksheet", "ΔΣ型"), stream,
                        {fonts.table, row, answer_columns(stream)});
    paint_answers(flow, fonts, input.trace, false);
}

void paint_answer_pages(PageFlow& flow, const PageFonts& fonts, const ConvertedInput& input) {
    flow.start_page();
    paint_input_heading(flow, fonts, QCoreApplication::translate("handout::worksheet", "解答"), input);
    const TableLook filled{fonts.table, 0, {}};
    paint_table_section(flow, fonts, QCoreApplication::translate("handout::worksheet", "逐次比較型"),
                        explain::qt::sar_table(input.trace), filled);
    paint_table_section(flow, fonts, QCoreApplication::translate("handout::worksheet", "ΔΣ型"),
                        stream_table(input.trace, true), filled);
    paint_table_section(flow, fonts, QCoreApplication::translate("handout::worksheet", "比較"),
                        explain::qt::comparison_table(input.trace), filled);
    paint_answers(flow, fonts, input.trace, true);
}

}  // namespace

QByteArray worksheet_pdf(const std::vector<ConvertedInput>& inputs) {
    const PageFonts fonts = page_fonts();
    PdfPages pages(QCoreApplication::translate("handout::worksheet", "Kelvasto ワークシート"), fonts.body);
    PageFlow flow(pages);
    for (const ConvertedInput& input : inputs) paint_student_pages(flow, fonts, input);
    for (const ConvertedInput& input : inputs) paint_answer_pages(flow, fonts, input);
    return pages.finish();
}

}  // namespace handout
