// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace explain::qt {

// A text shown whole however long its numbers: it wraps between words, and a
// number too long for any line between its digits, at any width, and is as tall
// as its lines. Selectable and read aloud, never edited.
class WrappedText : public QPlainTextEdit {
public:
    explicit WrappedText(const QString& description, QWidget* parent = nullptr);

    QString text() const { return toPlainText(); }
    void set_text(const QString& text);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
};

}  // namespace explain::qt
