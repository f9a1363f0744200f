// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSeries>
#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QValueAxis>
#include <QWidget>

#include "support/japanese_text.h"

namespace kelvasto_test {

// Every text a window holds, shown or hidden: its title, what its widgets and
// their actions say, what assistive technology is told, every cell and header of
// every table, every title, axis and series of every plot. The text typed into a
// line edit is the user's own and is left out.
inline QStringList widget_texts(const QWidget& window) {
    // The window's own texts go in first, because findChildren below returns descendants and not
    // the window itself. Empty and repeated strings are kept, so a caller must accept both.
    QStringList texts{window.windowTitle(), window.accessibleName(), window.accessibleDescription()};
    const auto add_model = [&texts](const QAbstractItemModel& model) {
        for (int column = 0; column < model.columnCount(); ++column)
            texts << model.headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < model.rowCount(); ++row) {
            texts << model.headerData(row, Qt::Vertical).toString();
            // A role the model has no answer for gives an invalid QVariant, whose toString is an
            // empty string, so the four roles can be asked of a cell without checking first.
            for (int column = 0; column < model.columnCount(); ++column)
                for (int role : {Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole,
                                 Qt::AccessibleDescriptionRole})
                    texts << model.data(model.index(row, column), role).toString();
        }
    };
    // findChildren searches recursively by default and does not ask whether a widget is visible,
    // so pages behind the front tab are reached too.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        texts << widget->windowTitle() << widget->accessibleName() << widget->accessibleDescription()
              << widget->toolTip() << widget->whatsThis();
        for (const QAction* action : widget->actions()) texts << action->text() << action->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
        // The cast also accepts subclasses, so push buttons, check boxes and radio buttons are all
        // covered by this one line.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
        if (const auto* box = qobject_cast<const QGroupBox*>(widget)) texts << box->title();
        if (const auto* line = qobject_cast<const QLineEdit*>(widget)) texts << line->placeholderText();
        // Plain text leaves the markup out, so tags and style names are not mistaken for words
        // shown to the user.
        if (const auto* edit = qobject_cast<const QTextEdit*>(widget)) texts << edit->toPlainText();
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                texts << tabs->tabText(tab) << tabs->tabToolTip(tab);
        if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            for (int item = 0; item < combo->count(); ++item) texts << combo->itemText(item);
        // A view may have no model yet, and dereferencing it would be undefined. Two views sharing
        // one model add its texts twice.
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget);
            view != nullptr && view->model() != nullptr)
            add_model(*view->model());
        // Titles, axes and legends are graphics items inside the chart, not child widgets, so the
        // loop over findChildren would miss them. They are read from the chart itself.
        if (const auto* chart_view = qobject_cast<const QChartView*>(widget)) {
            const QChart& chart = *chart_view->chart();
            texts << chart.title();
            for (const QAbstractAxis* axis : chart.axes()) {
                texts << axis->titleText();
                // A value axis makes its tick labels from numbers, so the format string is the
                // part that can hold words, such as a unit.
                if (const auto* values = qobject_cast<const QValueAxis*>(axis))
                    texts << values->labelFormat();
            }
            for (const QAbstractSeries* series : chart.series()) texts << series->name();
            // A legend marker has a label of its own, which can differ from the series name.
            for (const QLegendMarker* marker : chart.legend()->markers()) texts << marker->label();
        }
    }
    return texts;
}

}  // namespace kelvasto_test
