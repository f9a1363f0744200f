// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A bare Qt window with the same five controls and fonts as Form1 that paints the
// seven lines of the 0.7 report as fixed texts: the floor kelvasto is measured against.

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

namespace toolkit_floor {

// Lays out the child widgets once in the constructor, then draws the report from constant strings
// on every paint event; no conversion runs and nothing is connected to the button. The window font
// made by gothic() ties the two together, since paintEvent takes its line spacing from it. A
// QApplication must exist before the window is built.
inline QFont gothic(double points, bool bold = false) {
    QFont font(QStringLiteral("VL PGothic"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

class FloorWindow : public QWidget {
public:
    FloorWindow() {
        setWindowTitle(QStringLiteral("Kelvasto"));
        setFont(gothic(9.75));
        move(68, 102);
        resize(276, 164);
        // Parented to the window, which deletes it; the button and labels are owned the same way.
        auto* text = new QLineEdit(QStringLiteral("0.7"), this);
        text->setFont(gothic(9));
        text->setGeometry(62, 4, 41, 19);
        auto* button = new QPushButton(QStringLiteral("A-D変換"), this);
        button->setFont(gothic(9));
        button->setGeometry(114, 4, 71, 21);
        const struct {
            const char* caption;
            QRect place;
            bool bold;
        } labels[] = {{"逐次比較型", {4, 78, 83, 15}, true},
                      {"入力電圧", {2, 6, 61, 15}, false},
                      {"ΔΣ型", {4, 30, 59, 15}, true}};
        for (const auto& l : labels) {
            auto* label = new QLabel(QString::fromUtf8(l.caption), this);
            label->setFont(gothic(l.bold ? 11.25 : 9, l.bold));
            label->setGeometry(l.place);
        }
        // Tab goes from the button to the text box; creation order would put the box first.
        setTabOrder(button, text);
        button->setFocus();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // QPainter starts with the widget's font, so these metrics match the drawn text.
        const QFontMetricsF metrics(font());
        const double h = metrics.height();
        // Tops in pixels, about 46.7 and 96.7. The two bit-stream lines stay clear of the steps
        // while h is at most 25.
        const double top_bits = 700.0 / 15.0, top_steps = 1450.0 / 15.0;
        const struct {
            double y;
            QColor colour;
            const char* text;
        } lines[] = {
            {top_bits, Qt::red, " A-D変換値(ﾋﾞｯﾄｽﾄﾘｰﾑ) = "},
            {top_bits + h, Qt::red, "111111011101101101101110110110........"},
            {top_steps, Qt::black, " Step1 = 10000000   Step2 = 11000000"},
            {top_steps + h, Qt::black, " Step3 = 10100000   Step4 = 10110000"},
            {top_steps + 2 * h, Qt::black, " Step5 = 10111000   Step6 = 10110100"},
            {top_steps + 3 * h, Qt::black, " Step7 = 10110010   Step8 = 10110011"},
            {top_steps + 4 * h, Qt::red, " A-D変換値 = 10110011"},
        };
        for (const auto& line : lines) {
            painter.setPen(line.colour);
            // drawText places the baseline, so adding the ascent makes line.y the top of the text.
            painter.drawText(QPointF(0, line.y + metrics.ascent()), QString::fromUtf8(line.text));
        }
    }
};

}  // namespace toolkit_floor
