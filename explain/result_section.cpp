/*
 * Builds one section of the explanation, in which a table, a result line and a chart sit together
 * with buttons to copy and save. A trace and its Reveal enter through show_trace, which works out
 * how many rows may be seen and refills the table model and the chart unless the same state is
 * already shown. Copying and saving read back from that model and chart view, so they export what
 * was last shown. Buttons and shortcuts lead to the same methods, and their outcome leaves as a
 * message signal.
 */
#include "result_section.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <bit>
#include <climits>

#include "chart_export.h"
#include "forms/qt/saved_file.h"

namespace explain {

namespace {

// The shortcut works only while this very widget has the focus, so the table and the chart can
// both use the Save key without ambiguity. Adding the action to the widget also puts it in the
// context menu, given the ActionsContextMenu policy set on both.
void add_shortcut(QWidget* widget, QKeySequence::StandardKey key, const QString& text,
                  const std::function<void()>& act) {
    auto* action = new QAction(text, widget);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(action, &QAction::triggered, widget, act);
    widget->addAction(action);
}

}  // namespace

// make_chart's result is released because QChartView takes ownership of the chart; chart_ stays as
// a plain pointer for later filling. chart_ must be declared before chart_view_ in the class, as
// members are initialised in declaration order.
ResultSection::ResultSection(const QString& title, TableKind table, ChartKind chart, const QString& file_stem,
                             QWidget* parent)
    : QGroupBox(title, parent),
      table_kind_(table),
      chart_kind_(chart),
      file_stem_(file_stem),
      model_(new ExplanationTableModel(table, this)),
      table_(new QTableView(this)),
      result_(new QLabel(this)),
      chart_(make_chart(chart).release()),
      chart_view_(new QChartView(chart_, this)),
      copy_button_(new QPushButton(QStringLiteral("表をコピー"), this)),
      save_table_button_(new QPushButton(QStringLiteral("表を CSV で保存…"), this)),
      save_chart_button_(new QPushButton(QStringLiteral("図を保存…"), this)) {
    setAccessibleName(title);

    table_->setModel(model_);
    table_->setAccessibleName(title + QStringLiteral("の表"));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setTabKeyNavigation(false);  // Tab leaves the table for the next control
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideNone);  // one line a cell; wrapping lays out every cell again
    table_->verticalHeader()->hide();
    // Column widths from the rows in sight only: a 4096-cycle table is not read
    // through on every change.
    table_->horizontalHeader()->setResizeContentsPrecision(0);
    // Row height comes from the font, not from measuring cells: a font 16 pixels high gives rows
    // of 22.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    add_shortcut(table_, QKeySequence::Copy, QStringLiteral("コピー"), [this] { copy_table(); });
    add_shortcut(table_, QKeySequence::Save, QStringLiteral("CSV で保存…"), [this] { ask_and_save_table(); });

    result_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    result_->setWordWrap(true);
    result_->setAccessibleDescription(title + QStringLiteral("の結果"));  // its text is what is read

    // Lets Tab or a click focus the plot; without focus its Save shortcut could not fire.
    chart_view_->setFocusPolicy(Qt::StrongFocus);
    // A plot has no caret or selection, so its frame shows where the keyboard is.
    chart_view_->setStyleSheet(
        QStringLiteral("QChartView { border: 2px solid transparent; }"
                       "QChartView:focus { border: 2px solid palette(highlight); }"));
    chart_view_->setAccessibleName(title + QStringLiteral("の図"));
    chart_view_->setMinimumSize(380, 260);
    chart_view_->setContextMenuPolicy(Qt::ActionsContextMenu);
    add_shortcut(chart_view_, QKeySequence::Save, QStringLiteral("図を保存…"),
                 [this] { ask_and_save_chart(); });

    copy_button_->setAccessibleName(title + QStringLiteral("の表をコピー"));
    save_table_button_->setAccessibleName(title + QStringLiteral("の表を CSV で保存"));
    save_chart_button_->setAccessibleName(title + QStringLiteral("の図を PNG か SVG で保存"));
    connect(copy_button_, &QPushButton::clicked, this, &ResultSection::copy_table);
    connect(save_table_button_, &QPushButton::clicked, this, &ResultSection::ask_and_save_table);
    connect(save_chart_button_, &QPushButton::clicked, this, &ResultSection::ask_and_save_chart);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy_button_);
    buttons->addWidget(save_table_button_);
    buttons->addWidget(save_chart_button_);
    buttons->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(table_, 1);
    left->addWidget(result_);
    left->addLayout(buttons);
    // Table and chart share the width 3 to 2. Within the left column only the table stretches, so
    // extra height goes to its rows.
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 3);
    layout->addWidget(chart_view_, 2);
}

// Call it after any change of trace or Reveal; repeated states cost only the comparison. A
// negative highlighted_row means that no row is scrolled to.
void ResultSection::show_trace(const engine::ConversionTrace& trace, const Reveal& reveal,
                               int highlighted_row) {
    int rows = reveal.cycles;
    if (table_kind_ == TableKind::sar) rows = reveal.sar_steps;
    // The comparison has no steps of its own: it shows no row until the conversion is complete,
    // then has no limit.
    if (table_kind_ == TableKind::comparison) rows = reveal.shows_everything(trace) ? INT_MAX : 0;
    // The voltage is compared by its bits, so a NaN equals itself and does not force a refill each
    // time. Completeness is kept beside the row count because it can change alone: a
    // successive-approximation table may stay at 8 rows while the last cycle appears and the plots
    // gain their final marks.
    const Shown now{std::bit_cast<std::uint32_t>(trace.input_voltage), trace.settings, rows, highlighted_row,
                    reveal.shows_everything(trace)};
    if (shown_ == now) return;
    shown_ = now;
    // The model comes first: column widths and the index to scroll to both depend on its new rows.
    model_->show_trace(trace, rows, highlighted_row);
    table_->resizeColumnsToContents();
    if (highlighted_row >= 0) table_->scrollTo(model_->index(highlighted_row, 0));
    fill_chart(*chart_, chart_kind_, trace, reveal);
    // Smoothing is turned off for dense plots.
    chart_view_->setRenderHint(QPainter::Antialiasing, !is_dense(chart_kind_, trace));
    chart_view_->setAccessibleDescription(chart_summary(chart_kind_, trace, reveal));
}

// Disabling also blocks the buttons and shortcuts. The chart is faded separately through its own
// opacity.
void ResultSection::set_greyed(bool greyed) {
    setEnabled(!greyed);
    chart_->setOpacity(greyed ? 0.35 : 1.0);
}

QString ResultSection::table_tsv() const { return tsv_text(model_->shown_table()); }

// The leading byte order mark lets spreadsheet programs recognise UTF-8, which the Japanese text
// needs. An empty optional means success; otherwise it holds the reason for the failure.
std::optional<QString> ResultSection::save_table(const QString& path) const {
    return forms::save_file(path, QByteArray("\xEF\xBB\xBF") + csv_text(model_->shown_table()).toUtf8());
}

std::optional<QString> ResultSection::save_chart(const QString& path) {
    return save_picture(*chart_view_, path, chart_->title());
}

void ResultSection::copy_table() {
    QApplication::clipboard()->setText(table_tsv());
    emit message(QStringLiteral("%1の表をコピーしました。").arg(title()));
}

void ResultSection::ask_and_save_table() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("表を CSV で保存"),
                                                      file_stem_ + ".csv", QStringLiteral("CSV (*.csv)"));
    // An empty path means the dialog was cancelled, so nothing is written or reported.
    if (!path.isEmpty()) report_save(path, save_table(path));
}

void ResultSection::ask_and_save_chart() {
    QString filter;
    QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("図を保存"), file_stem_ + ".png",
                                     QStringLiteral("PNG 画像 (*.png);;SVG 画像 (*.svg)"), &filter);
    if (path.isEmpty()) return;
    // A name typed without a suffix takes it from the chosen filter: "plot" with the SVG filter
    // becomes "plot.svg". The path is all that tells save_picture which format is wanted.
    if (QFileInfo(path).suffix().isEmpty()) path += filter.contains(QStringLiteral("svg")) ? ".svg" : ".png";
    report_save(path, save_chart(path));
}

// Both values go into one arg call, so a "%2" within the path is not mistaken for the placeholder.
void ResultSection::report_save(const QString& path, const std::optional<QString>& failure) {
    emit message(failure ? QStringLiteral("%1 に書き込めませんでした: %2").arg(path, *failure)
                         : QStringLiteral("%1 に保存しました。").arg(path));
}

}  // namespace explain
