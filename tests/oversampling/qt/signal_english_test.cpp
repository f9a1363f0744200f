// SPDX-License-Identifier: GPL-3.0-or-later
// 信号 in English: every text of the window, its plots and what a screen reader
// hears, for each kind of result it can say, holds no Japanese character.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLegendMarker>
#include <QPushButton>

#include "language/qt/spoken_language.h"
#include "oversampling/qt/signal_window.h"

namespace {

using oversampling::SignalChoice;
using oversampling::SignalWindow;

bool japanese(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

void add_chart_texts(const QChart& chart, QStringList& texts) {
    texts << chart.title();
    for (const QAbstractAxis* axis : chart.axes()) texts << axis->titleText();
    for (const QAbstractSeries* series : chart.series()) texts << series->name();
    for (const QLegendMarker* marker : chart.legend()->markers()) texts << marker->label();
    if (const auto* note = oversampling::band_note(chart)) texts << note->text();
}

void add_accessible_texts(QAccessibleInterface* node, QStringList& texts, int depth = 0) {
    if (node == nullptr || depth > 30) return;
    texts << node->text(QAccessible::Name) << node->text(QAccessible::Description)
          << node->text(QAccessible::Value);
    for (int i = 0; i < node->childCount(); ++i) add_accessible_texts(node->child(i), texts, depth + 1);
}

// Every text the window shows or gives a screen reader.
QStringList texts_of(SignalWindow& window) {
    QStringList texts;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (const QWidget* w : widgets) {
        texts << w->windowTitle() << w->accessibleName() << w->accessibleDescription() << w->toolTip()
              << w->whatsThis() << w->statusTip();
        if (const auto* label = qobject_cast<const QLabel*>(w)) texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) texts << button->text();
        if (const auto* group = qobject_cast<const QGroupBox*>(w)) texts << group->title();
        if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) texts << spin->text();
        if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
        }
        if (const auto* view = qobject_cast<const QChartView*>(w)) add_chart_texts(*view->chart(), texts);
    }
    add_accessible_texts(QAccessible::queryAccessibleInterface(&window), texts);
    return texts;
}

// Presses each plot's Copy, so that the sentence saying so is shown too.
void copy_every_plot(SignalWindow& window) {
    for (auto* button : window.findChildren<QPushButton*>()) {
        const auto* box = qobject_cast<const QGroupBox*>(button->parentWidget());
        const QString copy = QCoreApplication::translate("oversampling::SignalWindow", "%1 の数値をコピー");
        if (box != nullptr && button->accessibleName() == copy.arg(box->title())) button->click();
    }
}

class SignalInEnglish : public testing::Test {
protected:
    // Its answer is not asked: Debian's Qt translation for English is empty, and Qt
    // installs no empty translation. The window's title below shows the catalogue taken.
    void SetUp() override { language::speak("en", QStringLiteral(KELVASTO_CATALOGUE_DIR)); }
    void TearDown() override { language::speak("ja"); }
};

SignalChoice choice_of(engine::SignalShape shape, double offset, int order) {
    SignalChoice choice;
    choice.signal.shape = shape;
    choice.signal.offset = offset;
    choice.signal.cycles = 4096;
    choice.signal.frequency = 5.0 / 4096.0;
    choice.signal.order = order;
    return choice;
}

TEST_F(SignalInEnglish, NoTextOfTheWindowIsJapanese) {
    const struct {
        const char* what;
        SignalChoice choice;
    } cases[] = {
        {"a sine, its SQNR measured", choice_of(engine::SignalShape::sine, 0.5, 2)},
        {"a constant 0.4, an idle tone", choice_of(engine::SignalShape::constant, 0.4, 1)},
        {"a second order overloaded", choice_of(engine::SignalShape::sine, 1.2, 2)},
        {"a first order stuck at 0", choice_of(engine::SignalShape::constant, -0.2, 1)},
        {"a step, no SQNR", choice_of(engine::SignalShape::step, 0.5, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SignalWindow window(c.choice);
        window.show();
        copy_every_plot(window);
        const QStringList texts = texts_of(window);
        // The window's own title shows that the catalogue reached it at all.
        ASSERT_EQ(window.windowTitle(), QStringLiteral("Signals - Kelvasto"));
        for (const QString& text : texts) {
            EXPECT_FALSE(std::any_of(text.begin(), text.end(), japanese)) << text.toStdString();
        }
    }
}

}  // namespace
