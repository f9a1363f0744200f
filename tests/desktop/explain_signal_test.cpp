// SPDX-License-Identifier: GPL-3.0-or-later
// 解説's 「信号…」 button, on the offscreen platform: a press opens the window 信号
// beside 解説, at 信号's own remembered zoom, and one more press brings the same back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSettings>

#include "desktop/explain_signal.h"
#include "explain/qt/explanation_window.h"
#include "forms/qt/user_settings.h"
#include "oversampling/qt/signal_window.h"
#include "support/scratch.h"

namespace {

// Presses the button in the explanation window and follows the signal window through opening,
// hiding, reopening and closing. What is on screen is taken from Qt's own list of top-level
// widgets and compared with the pointer ExplanationSignal reports, so a second window would be
// noticed. Hidden windows stay in that list, hence the visibility check.
std::vector<oversampling::SignalWindow*> shown_signal_windows() {
    std::vector<oversampling::SignalWindow*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<oversampling::SignalWindow*>(widget);
        if (window != nullptr && window->isVisible()) shown.push_back(window);
    }
    return shown;
}

// Searches children at every depth for an exact label; nullptr if there is none.
QPushButton* button_named(const QWidget& window, const QString& text) {
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

TEST(ExplainSignal, APressOpensItsOneSignalWindowAtItsRememberedZoom) {
    const kelvasto_test::Scratch scratch;
    // setPath does not affect QSettings objects that already exist, so it must run before
    // user_settings() is first called here.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(scratch.folder()));
    forms::user_settings()->setValue(QStringLiteral("signal/zoom"), 150);
    explain::qt::ExplanationWindow window(QStringLiteral("0.3"));
    desktop::ExplanationSignal signal_window;
    signal_window.serve(window);
    window.show();
    QPushButton* button = button_named(window, QStringLiteral("信号…"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(shown_signal_windows().empty());

    button->click();
    const auto first = shown_signal_windows();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.front(), signal_window.window());
    EXPECT_EQ(first.front()->zoom(), 150);
    EXPECT_TRUE(first.front()->testAttribute(Qt::WA_DeleteOnClose)) << "closing it frees it";

    // Hiding does not trigger WA_DeleteOnClose, so the next press must bring back the same
    // pointer.
    first.front()->hide();
    button->click();
    EXPECT_EQ(shown_signal_windows(), first) << "a second press shows the same window again";

    first.front()->close();
    // Closing only posts the deletion, and no event loop runs here to carry it out. After this
    // call the pointers in first dangle and must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown_signal_windows().empty());
    EXPECT_EQ(signal_window.window(), nullptr);
    button->click();
    EXPECT_EQ(shown_signal_windows().size(), 1u) << "once closed, a press opens a new one";
}

}  // namespace
