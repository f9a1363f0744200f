// SPDX-License-Identifier: GPL-3.0-or-later
// The save buttons' documents with no font at all, run only by the ctest
// explain_documents_without_fonts under a font configuration naming an empty folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <variant>
#include <vector>

#include "forms/qt/application.h"
#include "handout/qt/document_dialog.h"
#include "support/scratch.h"

namespace {

namespace fs = std::filesystem;

TEST(SaveDocumentWithoutFonts, NoFontForLatinLettersAndDigitsIsToldAndNothingIsWritten) {
    // Skipped, and so reported, only where the empty font configuration did not take.
    if (forms::latin_text_drawable()) GTEST_SKIP() << "the font configuration still finds fonts";
    const kelvasto_test::Scratch scratch;
    const auto input = handout::read_window_input(QStringLiteral("0.3"), {});
    ASSERT_TRUE(std::holds_alternative<std::vector<handout::ConvertedInput>>(input));
    for (const auto kind : {handout::DocumentKind::handout, handout::DocumentKind::worksheet}) {
        const fs::path pdf = scratch / "sheet.pdf";
        const auto failed = handout::save_document(kind, QString::fromStdString(pdf.string()),
                                                   std::get<std::vector<handout::ConvertedInput>>(input));
        ASSERT_TRUE(failed.has_value());
        EXPECT_TRUE(failed->startsWith(QStringLiteral("英字と数字を描けるフォントがない")))
            << failed->toStdString();
        EXPECT_FALSE(fs::exists(pdf));
    }
}

}  // namespace
