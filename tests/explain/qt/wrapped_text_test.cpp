// SPDX-License-Identifier: GPL-3.0-or-later
#include "explain/qt/wrapped_text.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// The lines the text stands in on the screen at the width.
QStringList shown_lines(explain::qt::WrappedText& text, int width) {
    text.resize(width, text.heightForWidth(width));
    text.document()->documentLayout();  // lays the text out for the new width
    QStringList lines;
    for (QTextBlock block = text.document()->firstBlock(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << block.text().mid(line.textStart(), line.textLength());
        }
    }
    return lines;
}

// At every width from twenty characters up, as every zoom gives: no line starts
// with 。、」） or ends with 「（, no English word is broken, and a number longer than
// a line is still shown whole, broken between its digits.
TEST(WrappedText, BreaksLinesWhereAReaderExpects) {
    const QString japanese = QStringLiteral(
        "A-D変換器は、入力電圧 (フルスケール 1) をディジタルのコードに変えます。入れた数は、まず計算機の"
        "単精度の浮動小数点数に丸められます。「リセットからのストリームも表示」で両方を比べられます。"
        "値 0.300000011920928955078125。以下の計算はすべてこの丸めた値で行います。");
    const QString english = QStringLiteral(
        "The number you enter is first rounded to the computer's single-precision floating-point number; "
        "if input ≥ threshold the bit is kept at 1, and the comparator compares the two. "
        "0.300000011920928955078125");
    for (const QString& words : {japanese, english}) {
        explain::qt::WrappedText text(QStringLiteral("test"));
        text.set_text(words);
        text.show();
        const int character = text.fontMetrics().averageCharWidth();
        for (int width = 20 * character; width <= 60 * character; width += character / 2 + 1) {
            SCOPED_TRACE(width);
            const QStringList lines = shown_lines(text, width);
            EXPECT_EQ(lines.join(QString()).remove(QChar(0x200B)), words);
            for (int i = 0; i < lines.size(); ++i) {
                const QString line = lines[i].trimmed();
                if (line.isEmpty()) continue;
                EXPECT_FALSE(QStringLiteral("。、」）").contains(line.front())) << line.toStdString();
                EXPECT_FALSE(QStringLiteral("「（").contains(line.back())) << line.toStdString();
                if (i + 1 < lines.size() && lines[i].back().isLetter() && lines[i + 1].front().isLetter() &&
                    lines[i].back().unicode() < 0x80 && lines[i + 1].front().unicode() < 0x80)
                    ADD_FAILURE() << "a word broken: " << lines[i].toStdString() << " / "
                                  << lines[i + 1].toStdString();
            }
        }
    }
}

// What a reader copies is the text as given, without the breaks between its digits.
TEST(WrappedText, CopiesTheNumbersAsGiven) {
    explain::qt::WrappedText text(QStringLiteral("test"));
    const QString words = QStringLiteral("入力 0.300000011920928955078125。\n次の行 42");
    text.set_text(words);
    EXPECT_EQ(text.text(), words);
    text.selectAll();
    text.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), words);
}

}  // namespace
