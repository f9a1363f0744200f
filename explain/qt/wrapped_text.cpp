// SPDX-License-Identifier: GPL-3.0-or-later
#include "wrapped_text.h"

#include <QEvent>
#include <QMimeData>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

namespace explain::qt {

namespace {

// Wide enough for a short value on one line, narrow enough for any screen.
constexpr int kShortestLineCharacters = 12;
// Lines break where Qt's line breaking allows: between words, between Japanese
// characters but never before 。、」） or after 「（, and between the digits of a
// number, where a zero-width space lets them. A number too long for a line then
// never needs breaking anywhere, which would put a following 。 at a line's start.
constexpr QTextOption::WrapMode kWrap = QTextOption::WrapAtWordBoundaryOrAnywhere;
constexpr QChar kDigitBreak(0x200B);

bool in_number(QChar c) { return c.isDigit() || c == QLatin1Char('.'); }

QString with_digit_breaks(const QString& text) {
    QString shown;
    shown.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0 && in_number(text[i - 1]) && in_number(text[i])) shown += kDigitBreak;
        shown += text[i];
    }
    return shown;
}

}  // namespace

WrappedText::WrappedText(const QString& description, QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::NoFrame);
    setWordWrapMode(kWrap);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundVisible(false);
    viewport()->setAutoFillBackground(false);
    setAccessibleDescription(description);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrappedText::set_text(const QString& text) {
    if (text == text_) return;
    text_ = text;
    setPlainText(with_digit_breaks(text));
    setAccessibleName(text);
    updateGeometry();
}

QMimeData* WrappedText::createMimeDataFromSelection() const {
    auto* copied = new QMimeData;
    copied->setText(QTextDocumentFragment(textCursor()).toPlainText().remove(kDigitBreak));
    return copied;
}

int WrappedText::heightForWidth(int width) const {
    const qreal margin = document()->documentMargin();
    const qreal line_width = width - 2 * margin - contentsMargins().left() - contentsMargins().right();
    QTextLayout layout(toPlainText(), font());
    QTextOption option;
    option.setWrapMode(kWrap);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(line_width, qreal{1}));
        ++lines;
    }
    layout.endLayout();
    return qCeil(std::max(lines, 1) * fontMetrics().lineSpacing() + 2 * margin) + contentsMargins().top() +
           contentsMargins().bottom();
}

QSize WrappedText::sizeHint() const {
    const int one_line =
        fontMetrics().horizontalAdvance(toPlainText()) + 4 * fontMetrics().averageCharWidth();
    return {one_line, heightForWidth(one_line)};
}

QSize WrappedText::minimumSizeHint() const {
    const int width = kShortestLineCharacters * fontMetrics().averageCharWidth();
    return {width, heightForWidth(width)};
}

void WrappedText::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) updateGeometry();
}

}  // namespace explain::qt
