// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation window's two document buttons, on the offscreen platform: each
// asks for a file and saves the document of the window's current text and settings.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <fstream>

#include "desktop/explain_documents.h"
#include "engine/conversion_trace.h"
#include "explain/qt/explanation_window.h"
#include "explain/qt/table_text.h"
#include "handout/converted_input.h"
#include "handout/qt/document_dialog.h"
#include "handout/reading_tables.h"
#include "support/modal_answer.h"
#include "support/pdf_reading.h"

namespace {

namespace fs = std::filesystem;
using kelvasto_test::first_missing_in_order;
using kelvasto_test::first_missing_row;
using kelvasto_test::ModalAnswer;
using kelvasto_test::pdf_text;
using kelvasto_test::Scratch;
using kelvasto_test::squeezed;

// These tests press the explanation window's document buttons and judge the outcome by what
// reaches the disk or a message box. A dialog opened by a press must be answered before click()
// returns, so each ModalAnswer is set up before the press and asked afterwards whether it was
// used. Saved PDFs are read back as text and compared with the same tables built directly from a
// conversion. The last two tests leave the window out and call the functions that read its text
// and save a document.
ModalAnswer<QFileDialog> choose_file(const fs::path& path) {
    return ModalAnswer<QFileDialog>([path](QFileDialog& dialog) {
        kelvasto_test::accept_file(dialog, QString::fromStdString(path.string()));
    });
}

class ExplainDocuments : public ::testing::Test {
protected:
    // The starting text 0.3 matters: the worksheet test never sets its own and expects 0.3 in both
    // headings.
    ExplainDocuments() : window(QStringLiteral("0.3")) {
        desktop::connect_document_requests(window);
        // The static file dialog would be the platform's own where there is one.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    Scratch scratch;
    explain::qt::ExplanationWindow window;
};

TEST_F(ExplainDocuments, HandoutButtonSavesTheCurrentTextAndSettings) {
    // Differs from the fixture's 0.3, so a document made from the text the window started with
    // would fail the heading check.
    window.set_input_text(QStringLiteral("0.4"));
    window.set_settings({10, 40});
    const fs::path pdf = scratch / "from_window.pdf";
    const auto chosen = choose_file(pdf);
    window.handout_button()->click();
    ASSERT_TRUE(chosen.answered()) << "no file dialog";
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = squeezed(pdf_text(pdf));
    // rfind with position 0 can match only at the very start, so this is a prefix test. Both sides
    // go through squeezed to be compared in the same form.
    EXPECT_EQ(text.rfind(squeezed("配布資料　入力電圧 0.4"), 0), 0u) << text.substr(0, 80);
    // The document's stream from reset, as the command line's without --from-last-bit.
    const engine::ConversionTrace trace = handout::convert_inputs({"0.4"}, {10, 40})[0].trace;
    // An empty string means no row is missing; otherwise the failure prints the first row that is.
    EXPECT_EQ(
        first_missing_row(text, explain::qt::table_text(handout::reading_delta_sigma_table(trace, true))),
        "");
    EXPECT_EQ(first_missing_row(text, explain::qt::table_text(handout::reading_sar_table(trace))), "");
}

TEST_F(ExplainDocuments, WorksheetButtonSavesTheWorksheetAndItsKey) {
    const fs::path pdf = scratch / "worksheet.pdf";
    const auto chosen = choose_file(pdf);
    window.worksheet_button()->click();
    ASSERT_TRUE(chosen.answered()) << "no file dialog";
    const std::string text = squeezed(pdf_text(pdf));
    EXPECT_EQ(text.rfind(squeezed("学年 組 番号 氏名 日付 ワークシート　入力電圧 0.3"), 0), 0u)
        << text.substr(0, 80);
    // The text was just shown to begin with the worksheet's heading, so a match here lies further
    // on, after the worksheet's start.
    EXPECT_NE(text.find(squeezed("解答　入力電圧 0.3")), std::string::npos);
}

TEST_F(ExplainDocuments, CancelWritesNothing) {
    const ModalAnswer<QFileDialog> cancelled([](QFileDialog& dialog) { dialog.reject(); });
    window.handout_button()->click();
    ASSERT_TRUE(cancelled.answered()) << "no file dialog";
    EXPECT_TRUE(fs::is_empty(scratch.folder()));
}

TEST_F(ExplainDocuments, RefusedTextIsToldInAMessageWithoutAskingForAFile) {
    // Starts with a valid number, so a reader that stopped at the first bad character would accept
    // it as 0.3.
    window.set_input_text(QStringLiteral("0.3abc"));
    QString message;
    // Expected to stay unused. Should a file dialog open after all, it is rejected instead of
    // blocking click(), and answered() reports it.
    const ModalAnswer<QFileDialog> asked([](QFileDialog& dialog) { dialog.reject(); });
    // The text is copied while the box is open, because the box is reachable only inside this
    // callback.
    const ModalAnswer<QMessageBox> told([&message](QMessageBox& box) {
        message = box.text();
        box.accept();
    });
    window.handout_button()->click();
    ASSERT_TRUE(told.answered()) << "no message";
    EXPECT_FALSE(asked.answered()) << "a file dialog for a text that is no number";
    EXPECT_TRUE(message.startsWith(QStringLiteral("「0.3abc」は使えません。"))) << message.toStdString();
    EXPECT_TRUE(fs::is_empty(scratch.folder()));
}

TEST(SaveDocument, ARefusedTextIsQuotedEscapedAsTheWindowQuotesIt) {
    // The variant holds a QString when the text is refused and the converted inputs when it is
    // accepted.
    const auto refusal = handout::read_window_input(QString::fromUtf8("0.3\n\x1b[2J\"\u200B"), {});
    ASSERT_TRUE(std::holds_alternative<QString>(refusal));
    const QString message = std::get<QString>(refusal);
    // A line feed becomes \n and a quote gains a backslash, while the escape character and the
    // zero-width space appear as code points in angle brackets.
    EXPECT_TRUE(message.startsWith(QStringLiteral("「0.3\\n<U+001B>[2J\\\"<U+200B>」は使えません。\n")))
        << message.toStdString();
}

TEST(SaveDocument, FailedWriteNamesTheFileAndTheReasonAndKeepsTheOldFile) {
    Scratch scratch;
    const fs::path old_file = scratch / "old.pdf";
    std::ofstream(old_file) << "older";
    const auto input = handout::read_window_input(QStringLiteral("0.3"), {});
    ASSERT_TRUE(std::holds_alternative<std::vector<handout::ConvertedInput>>(input));
    // Two different failures: /dev/full can be opened but refuses the data as if the disk were
    // full, while the second path lies in a folder that does not exist.
    for (const fs::path& path : {fs::path("/dev/full"), scratch / "missing" / "sheet.pdf"}) {
        const QString name = QString::fromStdString(path.string());
        const auto failed = handout::save_document(handout::DocumentKind::worksheet, name,
                                                   std::get<std::vector<handout::ConvertedInput>>(input));
        ASSERT_TRUE(failed.has_value()) << path;
        EXPECT_TRUE(failed->startsWith(name + QStringLiteral(" に保存できませんでした。\n")))
            << failed->toStdString();
        // The fixed wording after the name is 14 characters long, so exceeding 16 demands at least
        // three characters of reason.
        EXPECT_GT(failed->size(), name.size() + 16) << "the system's reason follows";
    }
    EXPECT_EQ(kelvasto_test::slurp(old_file), "older");
    EXPECT_FALSE(fs::exists(scratch / "missing"));
}

}  // namespace
