// SPDX-License-Identifier: GPL-3.0-or-later
// The run time's services on a form's surface, tried on Form1: copy, save, print,
// the context menu, and what assistive technology reads.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "forms/qt/form_services.h"
#include "forms/qt/twips.h"
#include "support/window_picture.h"
#include "window/form1.h"

namespace {

using kelvasto_test::is_dark;
using kelvasto_test::is_light_red;
using window::Form1;

// What the program's terminal report writes into a pipe for the text.
QString report_into_pipe(const QString& text) {
    QProcess program;
    // The expected text comes from a separate run of the built program, so the tests compare two
    // routes to the same report instead of repeating its wording. A run that hangs for ten seconds
    // or exits with an error fails the calling test here.
    program.start(QStringLiteral(KELVASTO_EXECUTABLE), {QStringLiteral("--report"), text});
    EXPECT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 0);
    return QString::fromUtf8(program.readAllStandardOutput());
}

// A shown, active Form1, and a clipboard that holds some other text.
class ShownForm : public testing::Test {
protected:
    void SetUp() override {
        form.show();
        form.activateWindow();
        // Key clicks reach shortcuts only in an active window. If activation fails, the fatal
        // assertion keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        // The clipboard outlives a single test, so each one starts from a known text that differs
        // from any report.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    void press(const QString& text) {
        // Setting the text alone prints nothing; the click on the button is what puts the report
        // on the surface. Tests rely on this to make the box and the printed report differ.
        form.Text1()->setText(text);
        QTest::mouseClick(form.Command1(0), Qt::LeftButton);
    }
    // A point of the surface well clear of every control.
    QPoint surface_point() const {
        // The position is given in twips and converted with the form's own dpi, so it stays clear
        // of the controls at other resolutions.
        return {forms::twips_to_whole_pixels(3000, form), forms::twips_to_whole_pixels(2200, form)};
    }
    forms::FormServices& services() { return *forms::FormServices::of(form); }
    static QString clipboard() { return QGuiApplication::clipboard()->text(); }

    Form1 form;
};

template <class Dialog>
Dialog* open_dialog(const QWidget& form) {
    Dialog* dialog = nullptr;
    // The dialog may appear only after events have run, so this polls for a child of the form
    // until the wait times out. On a timeout the result is null, which is why callers assert it
    // before use.
    EXPECT_TRUE(QTest::qWaitFor([&] { return (dialog = form.findChild<Dialog*>()) != nullptr; }));
    return dialog;
}

TEST_F(ShownForm, CopyKeyCopiesTheReportExactlyAsThePipeGetsIt) {
    for (const char* text : {"0.3", "0.4", "1", "-0.25", "0.0039062500"}) {
        press(QString::fromUtf8(text));
        // With the focus on the button, the input box has no chance to handle the copy key itself.
        form.Command1(0)->setFocus();
        QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
        const QString expected = report_into_pipe(QString::fromUtf8(text));
        EXPECT_EQ(clipboard(), expected) << text;
        EXPECT_EQ(clipboard().count(u'\n'), 7) << text;
        // An escape character would mean that terminal colour sequences had got into the copied
        // text.
        EXPECT_FALSE(clipboard().contains(u'\x1b')) << text;
    }
}

TEST_F(ShownForm, CopyLeavesTheClipboardAloneWhileNothingIsPrinted) {
    // No button has been pressed, so there is no report, and the text from SetUp must survive
    // rather than be replaced by an empty one.
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), "before");
}

TEST_F(ShownForm, TheInputBoxCopiesItsSelectionAndLeavesTheKeyToTheFormWithoutOne) {
    press(QStringLiteral("0.3"));
    // The box now differs from the printed report, which still belongs to 0.3, so the two possible
    // sources of a copy can be told apart.
    form.Text1()->setText(QStringLiteral("0.125"));
    form.Text1()->setFocus();
    // Three characters from index 1 of 0.125 are .12, neither the whole box nor the report.
    form.Text1()->setSelection(1, 3);
    QTest::keyClick(form.Text1(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), ".12");

    form.Text1()->deselect();
    QTest::keyClick(form.Text1(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), report_into_pipe(QStringLiteral("0.3"))) << "what is printed, not the box's text";
}

TEST_F(ShownForm, RightClickOnTheSurfaceOpensExactlyTheThreeServices) {
    press(QStringLiteral("0.3"));
    QContextMenuEvent right_click(QContextMenuEvent::Mouse, surface_point(),
                                  form.mapToGlobal(surface_point()));
    // The event is delivered directly and the call returns while the menu is still open, so the
    // menu can be inspected as the active popup.
    QApplication::sendEvent(&form, &right_click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction* action : menu->actions()) entries << action->text();
    EXPECT_EQ(entries, QStringList({"コピー", "画像を保存…", "印刷…"}));

    // The first entry is the copy action. The clipboard check below shows that it gives the same
    // text as the key does.
    menu->actions().front()->trigger();
    menu->close();
    EXPECT_EQ(clipboard(), report_into_pipe(QStringLiteral("0.3")));
}

TEST_F(ShownForm, TheMenuKeyOpensTheSameMenuAndTheInputBoxKeepsItsOwn) {
    // The platform turns the Menu key into a keyboard context-menu event for the focus.
    form.Command1(0)->setFocus();
    const QPoint centre = form.Command1(0)->rect().center();
    QContextMenuEvent menu_key(QContextMenuEvent::Keyboard, centre, form.Command1(0)->mapToGlobal(centre));
    // The event goes to the button, not the form. The button leaves it unhandled, so Qt passes it
    // on to the parent, where the form's menu opens.
    QApplication::sendEvent(form.Command1(0), &menu_key);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), services().context_menu());
    // This popup must be closed first, or it could still be the active one when the input box is
    // checked.
    QApplication::activePopupWidget()->close();

    const QPoint inside_box = form.Text1()->rect().center();
    QContextMenuEvent right_click(QContextMenuEvent::Mouse, inside_box,
                                  form.Text1()->mapToGlobal(inside_box));
    QApplication::sendEvent(form.Text1(), &right_click);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup, services().context_menu()) << "the text box's own edit menu";
    popup->close();
}

TEST_F(ShownForm, NothingIsAddedToTheSurface) {
    QStringList shown;
    for (const QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Menus and dialogs can be children of the form too, but they are windows of their own and
        // take no room on the surface. The array index is appended to the name, so element 0 of
        // Command1 reads Command10, while Text1 has no index and stays as it is.
        if (!child->isWindow() && child->isVisible())
            shown << child->objectName() + child->property(forms::FormWidget::kIndexProperty).toString();
    }
    // Sorting makes the comparison independent of the order in which the children were created.
    shown.sort();
    EXPECT_EQ(shown, QStringList({"Command10", "Label10", "Label11", "Label12", "Text1"}));
}

TEST_F(ShownForm, SaveKeyWritesTheFormsPictureAsPngWhereTheDialogSays) {
    press(QStringLiteral("0.3"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("form.png"));
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    auto* dialog = open_dialog<QFileDialog>(form);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    dialog->selectFile(path);
    // QFileDialog makes accept protected, but it is public in QDialog. The call is virtual, so the
    // file dialog's own version still runs.
    static_cast<QDialog*>(dialog)->accept();

    // Naming the format makes the load fail if the file holds anything but PNG data.
    const QImage saved(path, "PNG");
    ASSERT_FALSE(saved.isNull());
    // Comparing images also compares their pixel formats, so the loaded picture is first brought
    // to RGB32.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), kelvasto_test::picture_of(form))
        << "the same picture as the screenshot command";
}

TEST_F(ShownForm, AFailedSaveNamesTheFileAndTheReason) {
    QTemporaryDir folder;
    // The parent folder does not exist, so the file cannot be created and the save has to report a
    // failure.
    const QString path = folder.filePath(QStringLiteral("no such folder/form.png"));
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    auto* dialog = open_dialog<QFileDialog>(form);
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept();
    // The message box is a second dialog that follows the file dialog, and it is awaited in the
    // same way.
    auto* box = open_dialog<QMessageBox>(form);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains(path)) << box->text().toStdString();
    EXPECT_TRUE(box->text().contains(QStringLiteral("No such file"))) << box->text().toStdString();
    EXPECT_FALSE(QFile::exists(path));
    box->close();
}

TEST_F(ShownForm, PrintKeyPrintsTheFormAtPrinterResolution) {
    press(QStringLiteral("0.3"));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("form.pdf"));
    // Output to a PDF file is set before the key opens the dialog, so accepting it needs no real
    // printer and leaves a file to examine.
    services().printer().setOutputFormat(QPrinter::PdfFormat);
    services().printer().setOutputFileName(pdf);
    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
    auto* dialog = open_dialog<QPrintDialog>(form);
    ASSERT_NE(dialog, nullptr);
    static_cast<QDialog*>(dialog)->accept();
    // There is no wait here: the file must be complete by the time accept returns.
    ASSERT_TRUE(QFile::exists(pdf));

    // Printed as text, not as a picture of the screen: the words come back out.
    QProcess text_of;
    text_of.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // The test needs the pdftotext and pdftoppm programs. If one cannot be started, the wait
    // returns false and the test stops.
    ASSERT_TRUE(text_of.waitForFinished(10000));
    const QString text = QString::fromUtf8(text_of.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("A-D変換値"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("入力電圧"))) << text.toStdString();

    QProcess render;
    // The page is rendered at 150 pixels per inch, the same figure used for the margin and the
    // width below; the three must change together. The singlefile option keeps a page number out
    // of the file name, so the result is page.png.
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, folder.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(render.waitForFinished(10000));
    const QImage page(folder.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    int red = 0;
    int dark = 0;
    int rightmost_ink = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            red += is_light_red(page.pixel(x, y)) ? 1 : 0;
            dark += is_dark(page.pixel(x, y)) ? 1 : 0;
            // Anything not pure white counts as ink, so the edge of the form's surface sets this
            // value even where no text reaches it.
            if (page.pixel(x, y) != qRgb(255, 255, 255)) rightmost_ink = std::max(rightmost_ink, x);
        }
    }
    EXPECT_GT(red, 100) << "the light-red report lines are on the page";
    EXPECT_GT(dark, 100);
    // The form keeps its size in inches: its surface ends where its width, at 150 dpi, ends.
    const double margin = services().printer().pageLayout().paintRectPixels(150).left();
    // The width in pixels divided by the screen's dpi gives inches, and times 150 gives page
    // pixels. A form 480 pixels wide at 96 dpi is 5 inches, so it ends 750 pixels right of the
    // margin. The tolerance of 3 pixels absorbs rounding.
    EXPECT_NEAR(rightmost_ink, margin + form.width() * 150.0 / form.logicalDpiX(), 3.0);
}

TEST_F(ShownForm, APrintThatCannotStartSaysSo) {
    press(QStringLiteral("0.3"));
    QTemporaryDir folder;
    services().printer().setOutputFormat(QPrinter::PdfFormat);
    // A PDF in a folder that does not exist cannot be opened, so printing fails at its start,
    // after the dialog was accepted.
    services().printer().setOutputFileName(folder.filePath(QStringLiteral("no such folder/form.pdf")));
    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
    auto* dialog = open_dialog<QPrintDialog>(form);
    ASSERT_NE(dialog, nullptr);
    static_cast<QDialog*>(dialog)->accept();
    auto* box = open_dialog<QMessageBox>(form);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "印刷を始められませんでした。");
    box->close();
}

TEST_F(ShownForm, AssistiveTechnologyReadsTheReportAndTheInputBoxsCaption) {
    press(QStringLiteral("0.4"));
    QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(surface, nullptr);
    QAccessibleTextInterface* text = surface->textInterface();
    ASSERT_NE(text, nullptr);
    const QString expected = report_into_pipe(QStringLiteral("0.4"));
    // Line feeds count as characters, so offsets into the accessible text and into the report are
    // the same. The checks below depend on that.
    EXPECT_EQ(text->characterCount(), expected.size());
    EXPECT_EQ(text->text(0, text->characterCount()), expected);
    EXPECT_EQ(surface->text(QAccessible::Name), "Kelvasto");

    // The first character of the last line stands on that line of the surface.
    const int last_line = static_cast<int>(expected.lastIndexOf(u'\n', -2)) + 1;
    const QRect cell = text->characterRect(last_line);
    ASSERT_FALSE(cell.isEmpty());
    // Character rectangles are in screen coordinates, so the form's own area is mapped to the
    // screen before comparing.
    EXPECT_TRUE(QRect(form.mapToGlobal(QPoint()), form.size()).contains(cell));
    EXPECT_GT(cell.top(), form.mapToGlobal(QPoint(0, form.Text1()->geometry().bottom())).y());
    // Position and offset must be inverses: the centre of a character's cell leads back to that
    // character.
    EXPECT_EQ(text->offsetAtPoint(cell.center()), last_line);
    // A line's line feed stands after its last character.
    const int first_feed = static_cast<int>(expected.indexOf(u'\n'));
    // The right edge of a QRect is its last pixel inside, so a cell that follows directly starts
    // one past it and passes.
    EXPECT_GE(text->characterRect(first_feed).left(), text->characterRect(first_feed - 1).right());
    // The feed belongs to the line it ends; the same top as the first character shows that it has
    // not moved to the next line.
    EXPECT_EQ(text->characterRect(first_feed).top(), text->characterRect(0).top());

    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form.Text1());
    ASSERT_NE(box, nullptr);
    // The box has no caption of its own, so this name has to come from the label beside it.
    EXPECT_EQ(box->text(QAccessible::Name), "入力電圧");
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(form.Command1(0));
    EXPECT_EQ(button->text(QAccessible::Name), "A-D変換");
}

}  // namespace

namespace {

TEST(FormAccessibility, ALabelNamesTheTextBoxItTouchesOnItsLeft) {
    using forms::ControlKind;
    const struct {
        const char* layout;
        int label_left, label_top, label_width;
        QString expected_name;
    } cases[] = {
        {"reaching into the box", 30, 90, 915, "電圧"},
        {"edge to edge", 100, 60, 830, "電圧"},
        {"a gap between", 100, 60, 815, ""},
        {"right of the box", 1600, 60, 500, ""},
        {"the row below", 100, 400, 830, ""},
    };
    // The box spans 930 to 1545 across and 60 to 345 down. The labels end at 30 + 915 = 945, which
    // is 15 inside it, at 100 + 830 = 930, exactly its edge, and at 100 + 815 = 915, which is 15
    // short and gives no name. The last two lie beyond its right edge and below its bottom.
    for (const auto& c : cases) {
        forms::FormSettings settings{"Form", "Form", 0, 0, 3000, 1000, {"Sans", 9, 400, 0}, {}};
        settings.controls = {
            {"Box", ControlKind::text_box, std::nullopt, 930, 60, 615, 285, "", std::nullopt, 0},
            {"Caption", ControlKind::label, std::nullopt, c.label_left, c.label_top, c.label_width, 225,
             "電圧", std::nullopt, 1},
        };
        // The form is never shown, so the name must follow from the layout alone, without a
        // visible window.
        forms::FormWidget form(settings);
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form.control<QLineEdit>("Box"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(QAccessible::Name), c.expected_name) << c.layout;
    }
}

}  // namespace
