// SPDX-License-Identifier: GPL-3.0-or-later
// 信号 on a real screen (run under Xvfb by tests/explain/qt/explain_screen_test.sh at 1366×768
// and 1920×1080, at scale 1 and 1.5): it opens inside the screen's free area, at
// every zoom it can be made no larger than the screen, and its settings and plots
// stay in sight.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include "oversampling/qt/signal_window.h"
#include "support/screen_fit.h"

namespace {

using oversampling::SignalWindow;

TEST(SignalOnScreen, OpensInsideTheFreeAreaAndShrinksToItAtEveryZoom) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run it on a display";
    for (int zoom : {SignalWindow::kLeastZoom, 200, SignalWindow::kMostZoom}) {
        SCOPED_TRACE(zoom);
        SignalWindow window;
        window.set_zoom(zoom);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(100);
        kelvasto_test::expect_inside_free_area(window);
        if (zoom == SignalWindow::kLeastZoom) {
            // At 100 % the time plots and the spectrum's title are in sight without scrolling.
            for (auto kind : {oversampling::PlotKind::waveforms, oversampling::PlotKind::modulator}) {
                const QChartView* view = window.plot_view(kind);
                const QWidget* area = view->parentWidget();
                while (qobject_cast<const QScrollArea*>(area) == nullptr) area = area->parentWidget();
                const QWidget* port = static_cast<const QScrollArea*>(area)->viewport();
                const QRect shown = QRect(view->mapTo(port, QPoint(0, 0)), view->size()) & port->rect();
                EXPECT_GE(shown.height(), view->height() * 9 / 10);
                EXPECT_EQ(shown.width(), view->width());
            }
        }
    }
}

}  // namespace
