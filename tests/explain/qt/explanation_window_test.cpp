// SPDX-License-Identifier: GPL-3.0-or-later
#include "explain/qt/explanation_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXYSeries>
#include <set>
#include <utility>
#include <vector>

#include "explain/qt/exact_decimal.h"
#include "explain/qt/table_text.h"
#include "support/exact.h"
#include "support/modal_answer.h"

namespace {

using explain::qt::ExplanationWindow;

// Counts rows in the model, so rows scrolled out of view are included.
int rows_of(const explain::qt::ResultSection* section) { return section->table_view()->model()->rowCount(); }

// Reads through the model as the view does. The role picks between the text on screen and other
// data of the same cell, such as its tool tip.
QString cell(const explain::qt::ResultSection* section, int row, int column, int role = Qt::DisplayRole) {
    const QAbstractItemModel* model = section->table_view()->model();
    return model->data(model->index(row, column), role).toString();
}

// The cell's exact text, which its tool tip holds whatever the view shows.
QString exact_cell(const explain::qt::ResultSection* section, int row, int column) {
    return cell(section, row, column, Qt::ToolTipRole);
}

// Replaces the text by key events, so the window reacts to each intermediate text as it would for
// a user. An empty argument just clears the box.
void type_text(ExplanationWindow& window, const QString& text) {
    window.input_box()->selectAll();
    QTest::keyClick(window.input_box(), Qt::Key_Backspace);
    // Each character as its own key, the way an input method hands them over.
    for (const QChar character : text) {
        // Key_unknown with the character as its text lets full-width digits through, for which
        // there is no key code of their own.
        QTest::sendKeyEvent(QTest::Click, window.input_box(), Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

// The expected cells come from the same table function the tests of the tables check against an
// exact model. At 8 bits the values for 0.3 are short enough for the screen text to equal the
// exact text.
TEST(ExplanationWindow, OpensOnTheDefaultInputWithEveryRow) {
    ExplanationWindow window;
    EXPECT_EQ(window.input_text(), QStringLiteral("0.3"));
    EXPECT_EQ(window.settings(), (engine::ConverterSettings{8, 30}));
    EXPECT_EQ(window.exact_value_label()->text(), QStringLiteral("0.300000011920928955078125"));
    EXPECT_EQ(window.bit_pattern_label()->text(), QStringLiteral("0 01111101 00110011001100110011010"));
    EXPECT_FALSE(window.showing_refusal());
    EXPECT_EQ(rows_of(window.sar_section()), 8);
    EXPECT_EQ(rows_of(window.delta_sigma_section()), 30);
    EXPECT_EQ(rows_of(window.comparison_section()), 2);
    const explain::qt::Table sar = explain::qt::sar_table(engine::trace_conversion(0.3f));
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < sar.headers.size(); ++column)
            EXPECT_EQ(cell(window.sar_section(), row, column), sar.rows[row][column]);
    }
    // The bits, the fraction and the decimal value must agree with each other: 01001100 is 76, and
    // 76/256 is 0.296875.
    EXPECT_TRUE(window.sar_section()->result_label()->text().contains(
        QStringLiteral("01001100 = 76/256 = 0.296875")));
    EXPECT_TRUE(window.delta_sigma_section()->result_label()->text().contains(
        QStringLiteral("100100100100010010010001001001 (1 の数 10/30)")));
}

TEST(ExplanationWindow, TypingUpdatesAtOnceAndABadTextKeepsTheLastGoodViewGreyed) {
    ExplanationWindow window;
    window.show();
    QSignalSpy changes(&window, &ExplanationWindow::conversionChanged);
    type_text(window, QStringLiteral("0.4"));
    EXPECT_EQ(window.exact_value_label()->text(), QStringLiteral("0.4000000059604644775390625"));
    EXPECT_EQ(window.trace()->input_voltage, 0.4f);
    const explain::qt::Table stream = explain::qt::delta_sigma_table(engine::trace_conversion(0.4f));
    // Compares the tool tip, because the view may cut an integrator this long.
    EXPECT_EQ(exact_cell(window.delta_sigma_section(), 29, 3), stream.rows[29][3]);
    // At least one, and not exactly one, because the texts typed on the way to "0.4" can convert
    // as well.
    EXPECT_GE(changes.count(), 1);

    // Emptied here so that the count below covers the bad key alone. The caret stands after "0.4",
    // so the box then holds a text that is no number.
    changes.clear();
    QTest::keyClick(window.input_box(), Qt::Key_X);
    EXPECT_TRUE(window.showing_refusal());
    EXPECT_TRUE(window.refusal_label()->text().startsWith(QStringLiteral("数値ではありません。")));
    // A refused text must announce no new conversion; the value and the table cells below are
    // still those of 0.4.
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(window.exact_value_label()->text(), QStringLiteral("0.4000000059604644775390625"));
    EXPECT_EQ(exact_cell(window.delta_sigma_section(), 29, 3), stream.rows[29][3]);
    for (const auto* section :
         {window.sar_section(), window.delta_sigma_section(), window.comparison_section()}) {
        EXPECT_FALSE(section->isEnabled());
        // The greying of the plot is its opacity, a state separate from the section's being
        // disabled, so both are checked here and again when a good text returns.
        EXPECT_LT(section->chart()->opacity(), 1.0);
    }
    type_text(window, QString());
    EXPECT_TRUE(window.refusal_label()->text().startsWith(QStringLiteral("入力電圧が入力されていません。")));

    type_text(window, QStringLiteral("０．７"));
    EXPECT_FALSE(window.showing_refusal());
    EXPECT_TRUE(window.sar_section()->isEnabled());
    EXPECT_EQ(window.sar_section()->chart()->opacity(), 1.0);
    // Full-width digits and point convert like their ASCII forms: 0.7 x 256 = 179.2, so the code
    // is 179.
    EXPECT_EQ(window.trace()->final_code, 179u);
}

// 1e39 is above the largest finite single, about 3.4e38. No earlier conversion exists to keep on
// screen, so the trace is empty and the tables have no rows until the first good text: 0.5 then
// gives 128/256.
TEST(ExplanationWindow, AFirstTextThatIsNoNumberShowsWhyAndNothingElse) {
    ExplanationWindow window(QStringLiteral("1e39"));
    window.show();
    EXPECT_TRUE(window.showing_refusal());
    EXPECT_TRUE(window.refusal_label()->text().startsWith(QStringLiteral("数値が大きすぎます")));
    EXPECT_FALSE(window.trace().has_value());
    EXPECT_EQ(rows_of(window.sar_section()), 0);
    EXPECT_FALSE(window.sar_section()->isEnabled());
    type_text(window, QStringLiteral("0.5"));
    EXPECT_FALSE(window.showing_refusal());
    EXPECT_EQ(window.trace()->final_code, 128u);
    EXPECT_EQ(rows_of(window.sar_section()), 8);
}

TEST(ExplanationWindow, SettingsOfThisWindowChangeEveryTableAndPlot) {
    ExplanationWindow window;
    window.show();
    window.bits_box()->setFocus();
    // Selecting first makes the typed digits replace the old number and not extend it.
    window.bits_box()->selectAll();
    QTest::keyClicks(window.bits_box(), QStringLiteral("16"));
    window.cycles_box()->selectAll();
    QTest::keyClicks(window.cycles_box(), QStringLiteral("1000"));
    EXPECT_EQ(window.settings(), (engine::ConverterSettings{16, 1000}));
    EXPECT_EQ(rows_of(window.sar_section()), 16);
    EXPECT_EQ(rows_of(window.delta_sigma_section()), 1000);
    // The series is looked up by name and cast, and either step may yield null, so the assertion
    // below must come before its first use.
    const auto* average = qobject_cast<QXYSeries*>(explain::qt::find_series(
        *window.delta_sigma_section()->chart(), QString::fromUtf8(explain::qt::kAverageSeries)));
    ASSERT_NE(average, nullptr);
    // A window of the first 100 cycles, which the scroll bar under it moves to the last.
    EXPECT_EQ(average->count(), 100);
    QScrollBar* scroll = window.delta_sigma_section()->cycle_scroll();
    EXPECT_FALSE(scroll->isHidden());
    // At the end of the bar the 100 points shown are cycles 901 to 1000, so index 99 is the last
    // cycle and its height is the final average. The pointer fetched before scrolling is used
    // again here, which relies on the series being refilled and not replaced.
    scroll->setValue(scroll->maximum());
    EXPECT_EQ(average->at(99), QPointF(1000, engine::trace_conversion(0.3f, {16, 1000}).ones / 1000.0));
    // The boxes keep a setting in its range.
    window.set_settings({40, 99999});
    // 40 bits and 99999 cycles are brought down to the upper limits, 16 and 4096, and the table
    // follows the limited setting, not the requested one.
    EXPECT_EQ(window.settings(), (engine::ConverterSettings{16, 4096}));
    EXPECT_EQ(rows_of(window.delta_sigma_section()), 4096);
}

// A reveal gives the number of bit steps, the number of cycles and which of the two tables holds
// the current row. As long as rows are held back, nothing that tells the result may be visible.
TEST(ExplanationWindow, RevealShowsTheFirstRowsAndHidesTheResultUntilTheEnd) {
    ExplanationWindow window;
    window.show();
    window.set_reveal(explain::qt::Reveal{3, 7, explain::qt::Reveal::Current::cycle});
    EXPECT_EQ(rows_of(window.sar_section()), 3);
    EXPECT_EQ(rows_of(window.delta_sigma_section()), 7);
    EXPECT_FALSE(window.comparison_section()->isVisible());
    EXPECT_FALSE(window.sar_section()->result_label()->isVisible());
    EXPECT_FALSE(window.delta_sigma_section()->result_label()->isVisible());
    const QAbstractItemModel* cycles = window.delta_sigma_section()->table_view()->model();
    // Seven cycles are shown, so the current one is row index 6; the highlight must be on that row
    // and not on the one before.
    EXPECT_TRUE(cycles->data(cycles->index(6, 0), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(cycles->data(cycles->index(5, 0), Qt::BackgroundRole).isValid());
    // The plot's description for screen readers is another place where the final code could slip
    // out early.
    EXPECT_FALSE(
        window.sar_section()->chart_view()->accessibleDescription().contains(QStringLiteral("最終コード")));

    // Eight steps and thirty cycles are the whole conversion at the default settings, so the
    // results come back even though a reveal is still set.
    window.set_reveal(explain::qt::Reveal{8, 30, explain::qt::Reveal::Current::none});
    EXPECT_TRUE(window.comparison_section()->isVisible());
    EXPECT_TRUE(window.sar_section()->result_label()->isVisible());
    // No reveal at all means every row, with nothing held back.
    window.set_reveal(std::nullopt);
    EXPECT_EQ(rows_of(window.delta_sigma_section()), 30);
}

TEST(ExplanationWindow, LongExactValuesAreCutOnScreenAndWholeInTheTipTheCopyAndTheSwitch) {
    // Sixteen bits give thresholds with up to 16 decimals, long enough to be cut, and codes long
    // enough to be grouped in fours.
    ExplanationWindow window(QStringLiteral("0.3"), {16, 30});
    window.show();
    const explain::qt::ResultSection* sar = window.sar_section();
    // Step 16 tries 19661 = 0100110011001101, its threshold 19661/65536 exactly.
    const struct {
        int column;
        // The digits after the cut show the difference: 0.3000030517|578125 would round to
        // 0.3000030518, and the screen must keep 0.3000030517 with the ellipsis.
        const char* shown;  // cut after ten significant digits, never rounded
        const char* exact;
    } cells[] = {
        {1, "0100 1100 1100 1101", "0100110011001101"},
        {3, "0.3000030517…", "0.3000030517578125"},
        {7, "19660 (0.2999877929… 以上 0.3000030517… 未満)",
         "19660 (0.29998779296875 以上 0.3000030517578125 未満)"},
    };
    // Row 15 is step 16. The input scales to 0.3 x 65536 = 19660.8, so trial 19661 is refused and
    // code 19660 remains, with the refused threshold as the upper end of its interval.
    for (const auto& c : cells) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(cell(sar, 15, c.column).toStdString(), c.shown);
        EXPECT_EQ(exact_cell(sar, 15, c.column).toStdString(), c.exact);
        EXPECT_TRUE(sar->table_tsv().contains(QString::fromUtf8(c.exact)));
    }
    // Neither the ellipsis nor the grouping spaces may reach a copy, where they would change the
    // values.
    EXPECT_FALSE(sar->table_tsv().contains(QStringLiteral("…")));
    EXPECT_FALSE(sar->table_tsv().contains(QStringLiteral("0100 1100")));
    // 入力 is never cut.
    EXPECT_EQ(window.exact_value_label()->text(), QStringLiteral("0.300000011920928955078125"));

    // The switch acts on the decimals alone and works both ways: the second click brings the cut
    // text back.
    window.all_digits_box()->click();
    EXPECT_EQ(cell(sar, 15, 3), QStringLiteral("0.3000030517578125"));
    EXPECT_EQ(cell(sar, 15, 1), QStringLiteral("0100 1100 1100 1101")) << "codes stay grouped";
    window.all_digits_box()->click();
    EXPECT_EQ(cell(sar, 15, 3), QStringLiteral("0.3000030517…"));

    // Eight bits and short values stand as they are.
    window.set_settings({8, 30});
    EXPECT_EQ(cell(sar, 7, 1), QStringLiteral("01001101"));
    EXPECT_EQ(cell(sar, 7, 3), QStringLiteral("0.30078125"));
}

// The window as it shows once the layouts and the plots, which lay out on posted
// events, have settled.
QImage settled_picture(ExplanationWindow& window) {
    // Runs the event loop while it waits, which a plain sleep would not do, so posted layout
    // events are handled before the picture is taken.
    QTest::qWait(300);
    return window.grab().toImage();
}

TEST(ExplanationWindow, ZoomKeysScaleTheWindowAndCtrl0GivesTheFirstPictureAgain) {
    // A steady caret in the input box, so that two pictures differ only by the window.
    const int flash = QApplication::cursorFlashTime();
    // The flash time belongs to the whole application, so the old value is kept and put back at
    // the end of the test.
    QApplication::setCursorFlashTime(0);
    ExplanationWindow window;
    // A fixed size keeps the pictures the same size, as images of different sizes could never
    // compare equal.
    window.resize(1200, 900);
    window.show();
    // Shortcuts are delivered to the active window, so the window is made active before any zoom
    // key is sent.
    QApplication::setActiveWindow(&window);
    QSignalSpy zooms(&window, &ExplanationWindow::zoomChanged);
    const QImage first = settled_picture(window);
    // The sizes at 100 % are the base of the checks below, which expect the zoomed fonts to be
    // exact multiples of them.
    const qreal text_size = window.sar_section()->table_view()->font().pointSizeF();
    const qreal title_size = window.sar_section()->chart()->titleFont().pointSizeF();
    // Each key adds 25, so three lead from 100 to 175.
    for (int i = 0; i < 3; ++i) QTest::keySequence(&window, QKeySequence::ZoomIn);
    EXPECT_EQ(window.zoom(), 175);
    EXPECT_EQ(window.zoom_box()->value(), 175);
    EXPECT_DOUBLE_EQ(window.sar_section()->table_view()->font().pointSizeF(), text_size * 1.75);
    EXPECT_DOUBLE_EQ(window.sar_section()->chart()->titleFont().pointSizeF(), title_size * 1.75);
    EXPECT_NE(settled_picture(window), first);
    QTest::keySequence(&window, QKeySequence::ZoomOut);
    EXPECT_EQ(window.zoom(), 150);
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_0));
    EXPECT_EQ(window.zoom(), 100);
    const QImage again = settled_picture(window);
    // Pixel equality shows that zooming leaves nothing behind: fonts, margins and plots must all
    // return to their first sizes and not just the number in the box.
    EXPECT_EQ(again, first);
    // Three steps in, one out and one reset make five. The count is read before the calls to
    // set_zoom below, which could add to it.
    EXPECT_EQ(zooms.count(), 5);
    // The box keeps the zoom in its range.
    window.set_zoom(1000);
    EXPECT_EQ(window.zoom(), 300);
    window.set_zoom(10);
    EXPECT_EQ(window.zoom(), 100);
    // The checks in this test are of the kind that carries on after a failure, so this line is
    // still reached. One that returns early would leave the caret setting changed for the tests
    // that follow.
    QApplication::setCursorFlashTime(flash);
}

TEST(ExplanationWindow, AFailedSaveIsToldBesideTheButtons) {
    ExplanationWindow window;
    window.show();
    explain::qt::ResultSection* section = window.sar_section();
    // With Qt's own dialog the file chooser is a widget the test can find and fill in; a platform
    // dialog would be out of its reach.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // A file that exists and takes no data.
    const kelvasto_test::ModalAnswer<QFileDialog> chosen([](QFileDialog& dialog) {
        // The target exists already, so without this option the dialog would stop to ask about
        // overwriting.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        kelvasto_test::accept_file(dialog, QStringLiteral("/dev/full"));
    });
    // The answer has to be set up before the click, because a modal dialog keeps the click from
    // returning until it is closed.
    QTest::mouseClick(section->save_table_button(), Qt::LeftButton);
    ASSERT_TRUE(chosen.answered());
    EXPECT_TRUE(section->message_label()->isVisible());
    EXPECT_TRUE(
        section->message_label()->text().startsWith(QStringLiteral("/dev/full に書き込めませんでした")))
        << section->message_label()->text().toStdString();
    // Beside the button that was pressed, on the same line.
    const QRect button = section->save_table_button()->geometry();
    // The two rectangles must overlap in height, and the message must start at or beyond the
    // button's right edge. Geometry is relative to the parent widget, so the comparison holds as
    // long as both have the same parent.
    const QRect said = section->message_label()->geometry();
    EXPECT_LT(said.top(), button.bottom());
    EXPECT_GT(said.bottom(), button.top());
    EXPECT_GE(said.left(), button.right());
}

TEST(ExplanationWindow, TablesCopyAsTabSeparatedTextAndSaveAsCsv) {
    ExplanationWindow window(QStringLiteral("0.4"));
    window.show();
    QApplication::setActiveWindow(&window);
    QTableView* table = window.sar_section()->table_view();
    table->setFocus();
    // Cleared so that a match below can come only from the copy made here.
    QApplication::clipboard()->clear();
    // No cells are selected first, and the expected text is the whole table with its headers.
    QTest::keySequence(table, QKeySequence::Copy);
    const explain::qt::Table sar = explain::qt::sar_table(engine::trace_conversion(0.4f));
    EXPECT_EQ(QApplication::clipboard()->text(), explain::qt::tsv_text(sar));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sar.csv"));
    // Saving returns nothing on success and a value on failure, so an empty optional is the good
    // outcome here and in the other save checks.
    EXPECT_EQ(window.sar_section()->save_table(path), std::nullopt);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The CSV starts with the three-byte UTF-8 mark EF BB BF, and the comparison is on bytes, so
    // the line ends are checked as well.
    EXPECT_EQ(file.readAll(), QByteArray("\xEF\xBB\xBF") + explain::qt::csv_text(sar).toUtf8());
    // A missing folder is reported as a failure and not created.
    EXPECT_NE(window.sar_section()->save_table(folder.filePath(QStringLiteral("missing/sar.csv"))),
              std::nullopt);
}

TEST(ExplanationWindow, PlotsSaveAsPngAndSvg) {
    ExplanationWindow window;
    window.show();
    QTemporaryDir folder;
    explain::qt::ResultSection* section = window.delta_sigma_section();
    const QString png = folder.filePath(QStringLiteral("plot.png"));
    // The format is passed to the save explicitly, and the name with a capital suffix is used as
    // given.
    const QString svg = folder.filePath(QStringLiteral("plot.SVG"));
    EXPECT_EQ(section->save_chart(png, forms::PictureFormat::png), std::nullopt);
    EXPECT_EQ(section->save_chart(svg, forms::PictureFormat::svg), std::nullopt);
    const QImage picture(png);
    ASSERT_FALSE(picture.isNull());
    // The PNG is measured in device pixels, so on a display scaled by 2 it is twice the widget's
    // size in each direction.
    EXPECT_EQ(picture.size(), section->chart_view()->size() * section->chart_view()->devicePixelRatio());
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray vectors = file.readAll();
    EXPECT_TRUE(vectors.contains("<svg"));
    // Lines or paths in the markup show that the plot was drawn as shapes; a picture embedded as a
    // bitmap would lack them.
    EXPECT_TRUE(vectors.contains("<polyline") || vectors.contains("<path")) << "the lines are vectors";
    // The device accepts an open and refuses the data, so the failure has to be noticed on writing
    // and not merely on opening.
    EXPECT_NE(section->save_chart(QStringLiteral("/dev/full"), forms::PictureFormat::png), std::nullopt);
}

TEST(ExplanationWindow, APlotSavedIsWrittenInTheFormatItsNameOrTheChosenFilterNames) {
    // The static file dialog would be the platform's own where there is one.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    ExplanationWindow window;
    window.show();
    explain::qt::ResultSection* section = window.delta_sigma_section();
    // Each case gives the filter to choose, the name to type, and the name and first bytes the
    // file must then have. A typed .png or .svg decides over the filter; otherwise the filter
    // decides, and a name without a suffix gains the matching one.
    const struct {
        const char* filter;
        const char* typed;
        const char* saved;
        QByteArray starts;  // the format's first bytes
    } cases[] = {
        {"SVG", "plot", "plot.svg", "<?xml"},       {"PNG", "plot", "plot.png", "\x89PNG"},
        {"SVG", "plot.png", "plot.png", "\x89PNG"},  // a typed suffix is kept
        {"PNG", "plot.SVG", "plot.SVG", "<?xml"},    // in any case
        {"SVG", "plot.txt", "plot.txt", "<?xml"},    // a suffix of no picture: the filter's format
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " " + c.typed);
        // A new folder for each case, so the listing below can hold nothing but this case's file.
        QTemporaryDir folder;
        const kelvasto_test::ModalAnswer<QFileDialog> chosen([&](QFileDialog& dialog) {
            // Picks the dialog's own filter text that contains the short name. value(0) gives an
            // empty string when none matches, where indexing an empty list would fail.
            const QString filter = dialog.nameFilters().filter(QLatin1String(c.filter)).value(0);
            dialog.selectNameFilter(filter);
            kelvasto_test::accept_file(dialog, folder.filePath(QLatin1String(c.typed)));
        });
        QString said;
        // The message holds the path actually written, which can differ from the typed one by the
        // added suffix. The handler refers to a local of this iteration while the section lives
        // on, so it is disconnected right after the click.
        const auto connection = QObject::connect(section, &explain::qt::ResultSection::message,
                                                 [&said](const QString& text) { said = text; });
        QTest::mouseClick(section->save_chart_button(), Qt::LeftButton);
        QObject::disconnect(connection);
        ASSERT_TRUE(chosen.answered()) << "no file dialog";
        const QString saved = folder.filePath(QLatin1String(c.saved));
        EXPECT_EQ(said.toStdString(), (saved + QStringLiteral(" に保存しました。")).toStdString());
        // Exactly one file with the final name: "plot" must become "plot.svg" without an extra
        // "plot" beside it.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).join(' ').toStdString(), c.saved);
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith(c.starts)) << bytes.left(16).toStdString();
    }
}

// Goes round the focus chain from the input box and notes the widgets that Tab would stop at, then
// checks that every listed control is among them and has a name for screen readers.
TEST(ExplanationWindow, KeyboardReachesEveryControlAndEachHasAName) {
    ExplanationWindow window;
    window.show();
    std::set<QWidget*> reached;
    QWidget* widget = window.input_box();
    // The chain is a ring with no end to test for, so the walk has a fixed length. It must be at
    // least the number of widgets in the window; extra steps only meet widgets already in the set.
    for (int i = 0; i < 200; ++i) {
        // The chain also contains hidden, disabled and click-only widgets, which Tab passes over.
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) != 0)
            reached.insert(widget);
        widget = widget->nextInFocusChain();
    }
    std::vector<QWidget*> controls{window.input_box(), window.bits_box(), window.cycles_box(),
                                   window.handout_button(), window.worksheet_button()};
    for (const auto* section :
         {window.sar_section(), window.delta_sigma_section(), window.comparison_section()}) {
        for (QWidget* control : std::initializer_list<QWidget*>{
                 section->table_view(), section->chart_view(), section->copy_button(),
                 section->save_table_button(), section->save_chart_button()}) {
            controls.push_back(control);
        }
        EXPECT_FALSE(section->chart_view()->accessibleDescription().isEmpty());
    }
    for (QWidget* control : controls) {
        EXPECT_TRUE(reached.count(control) == 1) << control->metaObject()->className();
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
    }
    // With this on, Tab would move from cell to cell inside the table and the keyboard could not
    // go on to the next control.
    EXPECT_FALSE(window.sar_section()->table_view()->tabKeyNavigation());
}

TEST(ExplanationWindow, DocumentButtonsAskForTheCurrentTextAndSettings) {
    ExplanationWindow window(QStringLiteral("0.25"), {5, 12});
    // What a document would be made of, read when it is asked for: the text and the
    // settings as the teacher last changed them in the boxes, not those it opened with.
    std::vector<std::pair<QString, engine::ConverterSettings>> handouts, worksheets;
    QObject::connect(&window, &ExplanationWindow::handoutRequested,
                     [&] { handouts.emplace_back(window.input_text(), window.settings()); });
    QObject::connect(&window, &ExplanationWindow::worksheetRequested,
                     [&] { worksheets.emplace_back(window.input_text(), window.settings()); });
    // The three values are changed after the window opened with 0.25, 5 bits and 12 cycles, so a
    // stale copy of the opening values would show in the comparison.
    window.input_box()->setText(QStringLiteral("0.6"));
    window.bits_box()->setValue(9);
    window.cycles_box()->setValue(40);
    QTest::mouseClick(window.handout_button(), Qt::LeftButton);
    window.input_box()->setText(QStringLiteral("-.5"));
    QTest::mouseClick(window.worksheet_button(), Qt::LeftButton);
    QTest::mouseClick(window.worksheet_button(), Qt::LeftButton);
    using Asked = std::vector<std::pair<QString, engine::ConverterSettings>>;
    // One click makes one request. The text is passed on as typed, so "-.5" stays in that form and
    // is not rewritten as a number.
    EXPECT_EQ(handouts, (Asked{{QStringLiteral("0.6"), {9, 40}}}));
    EXPECT_EQ(worksheets, (Asked{{QStringLiteral("-.5"), {9, 40}}, {QStringLiteral("-.5"), {9, 40}}}));
}

}  // namespace

namespace {

// The switch shows, beside the window's own stream, the one the same modulator gives
// from reset; the window's figures stay the main window's. 0.3's code is even (both
// streams start alike), 0.7's odd.
TEST(ExplanationWindow, TheSwitchShowsTheStreamFromResetBesideTheWindows) {
    const struct {
        const char* text;
        float input;
        bool odd_code;
    } cases[] = {{"0.3", 0.3f, false}, {"0.7", 0.7f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExplanationWindow window(QString::fromLatin1(c.text));
        // The window itself is not shown here, so isVisible would be false in any case;
        // isVisibleTo asks whether the label would appear once the window does.
        EXPECT_FALSE(window.reset_stream_label()->isVisibleTo(&window));
        EXPECT_EQ(window.reset_stream_label()->text(), "");
        window.reset_stream_box()->setChecked(true);
        EXPECT_TRUE(window.reset_stream_label()->isVisibleTo(&window));

        // Both expected streams come from the exact model, one starting with feedback 0 and one
        // with the code's leftover bit.
        const std::string reset = kelvasto_test::exact_reset_stream(c.input);
        const std::string own = kelvasto_test::exact_stream(c.input);
        // The streams differ just when the leftover bit is 1. For 0.3 the code 76 leaves 0, the
        // same as a reset; for 0.7 the code 179 leaves 1, and cycle 1 starts a whole unit higher.
        EXPECT_EQ(reset != own, c.odd_code);
        const auto ones = std::count(reset.begin(), reset.end(), '1');
        EXPECT_EQ(window.reset_stream_label()->text().toStdString(),
                  "リセット (最初の帰還 0) から始めた場合のビットストリーム：" + reset + " (1 の数 " +
                      std::to_string(ones) + "/30)");
        // While the switch is on, the section's own result and the first feedback in its table
        // must still be those of the window's stream and not of the reset one.
        EXPECT_TRUE(
            window.delta_sigma_section()->result_label()->text().contains(QString::fromStdString(own)));
        EXPECT_TRUE(cell(window.delta_sigma_section(), 0, 1).startsWith(c.odd_code ? "-1" : "0"));

        window.reset_stream_box()->setChecked(false);
        EXPECT_FALSE(window.reset_stream_label()->isVisibleTo(&window));
    }
}

// Asks through the accessibility interface, the way a screen reader does, and not through the
// widget's own properties.
QString accessible(QWidget* widget, QAccessible::Text text) {
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

// Each section's head and the notes on the main window's quirks reach a screen
// reader: the text is the name, and the description says which it is.
TEST(ExplanationWindow, SectionHeadsAndQuirkNotesReachAScreenReader) {
    // 0.3's last bit goes to 0: the last trial code 01001101 is not the final 01001100.
    ExplanationWindow window(QStringLiteral("0.3"));
    // Needed for the visibility check below, since the children of a window that is not shown
    // count as not visible.
    window.show();
    // The description identifies each text and the part is a piece its name must contain. In the
    // notes the numbers follow from 0.3: the last trial is 77 = 01001101, it is refused, and 76 =
    // 01001100 with lowest bit 0 remains.
    const struct {
        QString description;
        QString part;
    } texts[] = {
        {"入力の説明", "単精度"},
        {"逐次比較型の説明", "入力 ≥ しきい値"},
        {"ΔΣ型の説明", "積分器"},
        {"比較の説明", "量子化誤差"},
        {"逐次比較型の注意", "試行コード 01001101 です。最終コードは最後の判定のあとの 01001100"},
        {"ΔΣ型の注意", "コード 01001100 の最下位ビット 0"},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.description.toStdString());
        // Stays null when no text has the wanted description, and the assertion after the search
        // then ends the test before the pointer is used.
        QWidget* found = nullptr;
        for (auto* text : window.findChildren<explain::qt::WrappedText*>())
            if (text->accessibleDescription() == t.description) found = text;
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(found->isVisible());
        // The search above used the widget's property; here the same description must also arrive
        // through the interface.
        EXPECT_EQ(accessible(found, QAccessible::Description), t.description);
        EXPECT_TRUE(accessible(found, QAccessible::Name).contains(t.part))
            << accessible(found, QAccessible::Name).toStdString();
    }
}

}  // namespace
