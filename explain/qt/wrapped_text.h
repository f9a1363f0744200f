// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace explain::qt {

// A text shown whole however long its numbers: it wraps between words and
// between the digits of a number, at any width, and is as tall as its lines.
// Selectable, copied and read aloud as given, never edited.
class WrappedText : public QPlainTextEdit {
public:
    explicit WrappedText(const QString& description, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void set_text(const QString& text);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    // The selection as the text has it, without the breaks laid between digits.
    QMimeData* createMimeDataFromSelection() const override;

private:
    QString text_;
};

}  // namespace explain::qt
