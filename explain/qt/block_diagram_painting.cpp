// SPDX-License-Identifier: GPL-3.0-or-later
#include "block_diagram_painting.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "message_text.h"

namespace explain::qt {

namespace {

// The picture is laid out on a grid 1000 wide; exact values are longer, so the
// picture with every digit is wider and its wires longer, the blocks as large.
constexpr double kHeight = 400;
constexpr double kShortWidth = 1000;
constexpr double kExactWidth = 1500;
constexpr int kFontPixels = 14;
// The smallest a value is written: with the view's shortened digits still 9 pt on a
// handout's page; every digit, for a slide's SVG that may be enlarged, smaller.
constexpr int kLeastShortFontPixels = 12;
constexpr int kLeastExactFontPixels = 8;

// Okabe–Ito: the decision's wire and the trial bit stand apart for every reader,
// and each also has its own mark (a thick line; a frame and 「試行」).
const QColor kWire(0, 0, 0);
const QColor kDecision(213, 94, 0);
const QColor kTrial(230, 159, 0);
const QColor kBlockFill(240, 246, 250);

class Sketch {
    Q_DECLARE_TR_FUNCTIONS(explain::BlockDiagram)

public:
    Sketch(QPainter& painter, CellDigits digits)
        : painter_(painter),
          digits_(digits),
          width_(block_diagram_size(digits).width()),
          least_font_(digits == CellDigits::all ? kLeastExactFontPixels : kLeastShortFontPixels) {
        painter_.setRenderHint(QPainter::Antialiasing);
        QFont font = painter_.font();
        font.setPixelSize(kFontPixels);
        painter_.setFont(font);
    }

    // A place on the 1000-wide grid.
    QPointF at(double x, double y) const { return {x * width_ / kShortWidth, y}; }

    QString value(const explain::Message& message) const { return cell_text(message, digits_); }
    QString value(const std::optional<explain::Message>& message) const {
        return message ? value(*message) : QStringLiteral("?");
    }

    void block(double x, double y, double w, double h, const QString& title) {
        const QRectF box(at(x, y), at(x + w, y + h));
        painter_.setPen(QPen(kWire, 1.5));
        painter_.setBrush(kBlockFill);
        painter_.drawRoundedRect(box, 6, 6);
        painter_.setBrush(Qt::NoBrush);
        painter_.drawText(box.adjusted(4, 4, -4, -4), Qt::AlignHCenter | Qt::AlignTop, title);
    }

    // A wire along the points, an arrow at its end.
    void wire(std::initializer_list<QPointF> points, bool decision = false) {
        const QPen pen(decision ? kDecision : kWire, decision ? 4.0 : 1.5);
        painter_.setPen(pen);
        QPainterPath path;
        const QPointF* previous = nullptr;
        for (const QPointF& p : points) {
            if (previous == nullptr)
                path.moveTo(p);
            else
                path.lineTo(p);
            previous = &p;
        }
        painter_.drawPath(path);
        const QPointF end = *(points.end() - 1);
        const QPointF from = *(points.end() - 2);
        QLineF back(end, from);
        back.setLength(12);
        QLineF left = back, right = back;
        left.setAngle(back.angle() + 25);
        right.setAngle(back.angle() - 25);
        painter_.setBrush(pen.color());
        painter_.drawPolygon(QPolygonF{end, left.p2(), right.p2()});
        painter_.setBrush(Qt::NoBrush);
    }

    // Text whose left end (or centre, or right end) is at the point, its baseline on it.
    void text(QPointF p, const QString& words, Qt::Alignment align = Qt::AlignLeft, bool bold = false) {
        QFont font = painter_.font();
        font.setBold(bold);
        painter_.setFont(font);
        painter_.setPen(kWire);
        draw(p, words, align);
        font.setBold(false);
        painter_.setFont(font);
    }

    // A value in its place between two blocks, at most room grid units wide, written
    // through its pattern ("%1", or a label before it). One too long for it is
    // written a little smaller; one still too long (every integer digit of a huge
    // input, say) has its label on a line of its own and its digits run on over
    // further lines below: no digit is
    // lost, none runs over the next block, and the lines break at the same digits in
    // every language.
    void value_text(QPointF p, const QString& value, double room, Qt::Alignment align = Qt::AlignLeft,
                    const QString& pattern = QStringLiteral("%1")) {
        const QFont font = painter_.font();
        painter_.setPen(kWire);
        const double most = room * width_ / kShortWidth;
        const QString whole = pattern.arg(value);
        if (painter_.fontMetrics().horizontalAdvance(whole) <= most) {
            draw(p, whole, align);
            return;
        }
        QFont smaller = font;
        smaller.setPixelSize(least_font_);
        painter_.setFont(smaller);
        const QFontMetricsF metrics(smaller);
        if (metrics.horizontalAdvance(whole) <= most) {
            draw(p, whole, align);
            painter_.setFont(font);
            return;
        }
        const QString label = pattern.arg(QString()).trimmed();
        if (!label.isEmpty()) {
            draw(p, label, align);
            p.ry() += metrics.lineSpacing();
        }
        QString line;
        for (const QChar c : value) {
            if (!line.isEmpty() && metrics.horizontalAdvance(line + c) > most) {
                draw(p, line, align);
                p.ry() += metrics.lineSpacing();
                line.clear();
            }
            line += c;
        }
        draw(p, line, align);
        painter_.setFont(font);
    }

    // The register's bits as cells, the trial bit framed and named.
    // The register's bits as cells, the trial bit framed and named.
    void register_cells(QPointF centre, const QString& bits, int trial_place) {
        const double cell = 22;
        const double left = centre.x() - cell * static_cast<double>(bits.size()) / 2;
        for (int i = 0; i < bits.size(); ++i) {
            const QRectF box(left + i * cell, centre.y(), cell, cell);
            const bool trial = i == trial_place;
            painter_.setPen(QPen(kWire, trial ? 3.0 : 1.0));
            painter_.setBrush(trial ? kTrial : Qt::white);
            painter_.drawRect(box);
            painter_.drawText(box, Qt::AlignCenter, bits.mid(i, 1));
            if (trial) text({box.center().x(), box.top() - 4}, tr("試行"), Qt::AlignHCenter, true);
        }
        painter_.setBrush(Qt::NoBrush);
    }

    void comparator(double x, double y) {
        painter_.setPen(QPen(kWire, 1.5));
        painter_.setBrush(kBlockFill);
        painter_.drawPolygon(QPolygonF{at(x, y), at(x, y + 120), at(x + 100, y + 60)});
        painter_.setBrush(Qt::NoBrush);
        text(at(x + 6, y + 35), QStringLiteral("+"));
        text(at(x + 6, y + 95), QStringLiteral("−"));
        text(at(x + 50, y + 140), tr("比較器"), Qt::AlignHCenter);
    }

    QPainter& painter() { return painter_; }

private:
    void draw(QPointF p, const QString& words, Qt::Alignment align) {
        const double w = painter_.fontMetrics().horizontalAdvance(words);
        const double x = align == Qt::AlignRight     ? p.x() - w
                         : align == Qt::AlignHCenter ? p.x() - w / 2
                                                     : p.x();
        painter_.drawText(QPointF(x, p.y()), words);
    }

    QPainter& painter_;
    CellDigits digits_;
    double width_;
    int least_font_;
};

}  // namespace

QSizeF block_diagram_size(CellDigits digits) {
    return {digits == CellDigits::all ? kExactWidth : kShortWidth, kHeight};
}

void paint_block_diagram(QPainter& painter, const explain::SarDiagram& d, CellDigits digits) {
    Sketch s(painter, digits);
    s.text(s.at(10, 24), Sketch::tr("逐次比較型  ステップ %1 / %2").arg(d.step).arg(d.bits), Qt::AlignLeft,
           true);

    s.text(s.at(10, 120), Sketch::tr("入力"));
    s.value_text(s.at(10, 160), s.value(d.input), 155);
    s.wire({s.at(10, 130), s.at(170, 130)});
    s.block(170, 95, 120, 70, Sketch::tr("サンプル＆\nホールド"));

    s.comparator(500, 100);
    s.wire({s.at(290, 130), s.at(500, 130)});
    s.text(s.at(300, 120), Sketch::tr("保持した入力"));
    s.value_text(s.at(300, 155), s.value(d.held), 190);

    // The decision goes into the register's control logic: this step's wire.
    s.block(730, 60, 260, 170, Sketch::tr("逐次比較レジスタ\n制御ロジック"));
    s.wire({s.at(600, 160), s.at(730, 160)}, true);
    s.text(s.at(612, 150), Sketch::tr("判定"), Qt::AlignLeft, true);
    s.text(s.at(612, 185),
           d.decision ? (*d.decision ? QStringLiteral("1") : QStringLiteral("0")) : QStringLiteral("?"),
           Qt::AlignLeft, true);
    const QString trial = s.value(d.trial_register);
    // Cells for a code written whole; a grouped code of many bits stands as its text.
    const QPointF cells = s.at(860, 140);
    if (trial.size() == d.bits)
        s.register_cells(cells, trial, d.bits - 1 - d.trial_bit);
    else
        s.text({cells.x(), cells.y() + 16}, trial, Qt::AlignHCenter);
    s.text(s.at(860, 215), Sketch::tr("判定後：%1").arg(s.value(d.register_after)), Qt::AlignHCenter);

    // The register's trial code goes to the DAC, whose threshold comes back to the comparator.
    s.block(560, 300, 130, 60, QStringLiteral("DAC"));
    s.wire({s.at(860, 230), s.at(860, 330), s.at(690, 330)});
    s.text(s.at(700, 320), Sketch::tr("試行コード %1").arg(trial));
    s.text(s.at(700, 352), Sketch::tr("ビット %1 を試す").arg(d.trial_bit));
    s.wire({s.at(560, 330), s.at(460, 330), s.at(460, 190), s.at(500, 190)});
    s.text(s.at(450, 320), Sketch::tr("しきい値 (DAC の出力)"), Qt::AlignRight);
    s.value_text(s.at(450, 352), s.value(d.threshold), 430, Qt::AlignRight);
}

void paint_block_diagram(QPainter& painter, const explain::DeltaSigmaDiagram& d, CellDigits digits) {
    Sketch s(painter, digits);
    s.text(s.at(10, 24), Sketch::tr("ΔΣ型  サイクル %1").arg(d.cycle), Qt::AlignLeft, true);

    s.text(s.at(10, 120), Sketch::tr("入力"));
    s.value_text(s.at(10, 160), s.value(d.input), 190);
    const QPointF node = s.at(230, 130);
    s.wire({s.at(10, 130), node - QPointF(22, 0)});
    painter.setPen(QPen(kWire, 1.5));
    painter.drawEllipse(node, 22, 22);
    s.text(node + QPointF(0, 6), QStringLiteral("Σ"), Qt::AlignHCenter, true);
    s.text(node + QPointF(-36, -8), QStringLiteral("+"));
    // The DAC's output is subtracted from the input.
    s.text(node + QPointF(8, 40), QStringLiteral("−"));
    s.text(node + QPointF(0, -30), Sketch::tr("差分ノード"), Qt::AlignHCenter);

    s.block(430, 90, 170, 90, Sketch::tr("積分器"));
    s.wire({node + QPointF(22, 0), s.at(430, 130)});
    s.text(s.at(262, 120), Sketch::tr("入力 − 帰還"));
    s.value_text(s.at(262, 155), s.value(d.difference), 160);
    s.value_text(s.at(515, 140), s.value(d.integrator_before), 160, Qt::AlignHCenter, Sketch::tr("前：%1"));

    // The integrator after the update against 0: its sign is the bit. The value
    // stands under the integrator, where a long one has room; between the blocks
    // it would run into the comparator.
    s.comparator(740, 100);
    s.wire({s.at(600, 130), s.at(740, 130)});
    s.value_text(s.at(515, 205), s.value(d.integrator_after), 400, Qt::AlignHCenter, Sketch::tr("後：%1"));
    s.text(s.at(732, 195), QStringLiteral("0"), Qt::AlignRight);

    // The comparator's bit: this cycle's decision.
    const QString bit = d.bit ? (*d.bit ? QStringLiteral("1") : QStringLiteral("0")) : QStringLiteral("?");
    s.block(900, 130, 90, 60, Sketch::tr("出力ビット"));
    s.wire({s.at(840, 160), s.at(900, 160)}, true);
    s.text(s.at(945, 183), bit, Qt::AlignHCenter, true);

    s.block(560, 300, 170, 60, Sketch::tr("1 ビット DAC"));
    s.wire({s.at(945, 190), s.at(945, 330), s.at(730, 330)});
    s.text(s.at(740, 320), Sketch::tr("次の帰還"));
    s.value_text(s.at(740, 352), s.value(d.next_feedback), 250);
    s.wire({s.at(560, 330), s.at(230, 330), node + QPointF(0, 22)});
    s.text(s.at(250, 320), Sketch::tr("このサイクルの帰還 v"));
    s.value_text(s.at(250, 352), s.value(d.feedback), 300);
}

}  // namespace explain::qt
