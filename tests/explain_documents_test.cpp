// The explanation window's two document buttons, on the offscreen platform: each
// asks for a file and saves the document of the window's current text and settings.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "desktop/explain_documents.h"
#include "engine/conversion_trace.h"
#include "explain/explanation_tables.h"
#include "explain/explanation_window.h"
#include "pdf_reading.h"

namespace {

namespace fs = std::filesystem;
using kelvasto_test::cells_of;
using kelvasto_test::first_missing_in_order;
using kelvasto_test::pdf_text;
using kelvasto_test::Scratch;
using kelvasto_test::squeezed;

// Once a modal widget of the type shows, hands it to the answer (which must close
// it) and sets the flag returned; gives up after two seconds, so a missing dialog
// fails the test instead of hanging it.
template <class Modal>
std::shared_ptr<bool> answer_when_shown(const std::function<void(Modal&)>& answer) {
    auto answered = std::make_shared<bool>(false);
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer, answered, ticks = 0]() mutable {
        auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget());
        if (modal == nullptr && ++ticks < 200) return;
        poll->stop();
        poll->deleteLater();
        if (modal == nullptr) return;
        *answered = true;
        answer(*modal);
    });
    poll->start(10);
    return answered;
}

std::shared_ptr<bool> choose_file(const fs::path& path) {
    return answer_when_shown<QFileDialog>([path](QFileDialog& dialog) {
        dialog.selectFile(QString::fromStdString(path.string()));
        static_cast<QDialog&>(dialog).accept();  // public there, and it dispatches to the dialog's own
    });
}

class ExplainDocuments : public ::testing::Test {
protected:
    ExplainDocuments() : window(QStringLiteral("0.3")) {
        desktop::connect_document_requests(window);
        // The static file dialog would be the platform's own where there is one.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    Scratch scratch;
    explain::ExplanationWindow window;
};

TEST_F(ExplainDocuments, HandoutButtonSavesTheCurrentTextAndSettings) {
    window.set_input_text(QStringLiteral("0.4"));
    window.set_settings({10, 40});
    const fs::path pdf = scratch / "from_window.pdf";
    const auto chosen = choose_file(pdf);
    window.handout_button()->click();
    ASSERT_TRUE(*chosen) << "no file dialog";
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = squeezed(pdf_text(scratch, pdf));
    EXPECT_EQ(text.rfind(squeezed("配布資料　入力電圧 0.4"), 0), 0u) << text.substr(0, 80);
    const engine::ConversionTrace trace = engine::trace_conversion(0.4f, {10, 40});
    EXPECT_EQ(first_missing_in_order(text, cells_of(explain::delta_sigma_table(trace))), "");
    EXPECT_EQ(first_missing_in_order(text, cells_of(explain::sar_table(trace))), "");
}

TEST_F(ExplainDocuments, WorksheetButtonSavesTheWorksheetAndItsKey) {
    const fs::path pdf = scratch / "worksheet.pdf";
    const auto chosen = choose_file(pdf);
    window.worksheet_button()->click();
    ASSERT_TRUE(*chosen) << "no file dialog";
    const std::string text = squeezed(pdf_text(scratch, pdf));
    EXPECT_EQ(text.rfind(squeezed("ワークシート　入力電圧 0.3"), 0), 0u) << text.substr(0, 80);
    EXPECT_NE(text.find(squeezed("解答　入力電圧 0.3")), std::string::npos);
}

TEST_F(ExplainDocuments, CancelWritesNothing) {
    const auto cancelled = answer_when_shown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    window.handout_button()->click();
    ASSERT_TRUE(*cancelled) << "no file dialog";
    EXPECT_TRUE(fs::is_empty(scratch.folder()));
}

TEST_F(ExplainDocuments, RefusedTextOrFailedWriteIsToldInAMessage) {
    struct Case {
        QString text;
        fs::path file;
        QString told;  // a part of the message
    };
    const std::vector<Case> cases = {
        {QStringLiteral("0.3abc"), scratch / "refused.pdf", QStringLiteral("「0.3abc」は使えません。")},
        {QStringLiteral("0.3"), scratch / "missing" / "sheet.pdf",
         QStringLiteral("に保存できませんでした。")},
    };
    for (const Case& c : cases) {
        window.set_input_text(c.text);
        QString message;
        const auto chosen = choose_file(c.file);
        // The message opens once the file dialog has closed, within the same click.
        const auto told = answer_when_shown<QMessageBox>([&message](QMessageBox& box) {
            message = box.text();
            box.accept();
        });
        window.handout_button()->click();
        ASSERT_TRUE(*chosen) << "no file dialog";
        ASSERT_TRUE(*told) << "no message";
        EXPECT_TRUE(message.contains(c.told)) << message.toStdString();
        EXPECT_FALSE(fs::exists(c.file));
    }
}

}  // namespace
