// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <bit>
#include <climits>

#include "chart_export.h"
#include "explain/plot_windows.h"
#include "forms/qt/saved_file.h"
#include "language/qt/spoken_language.h"
#include "plot_view.h"

namespace explain::qt {

namespace {

// Rows measured for the column widths beyond those in sight.
constexpr int kRowsMeasured = 64;
// The screen's width a plot leaves for the window's frame, margins and scroll bar.
constexpr int kScreenMargin = 120;

void add_shortcut(QWidget* widget, QKeySequence::StandardKey key, const QString& text,
                  const std::function<void()>& act) {
    auto* action = new QAction(text, widget);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(action, &QAction::triggered, widget, act);
    widget->addAction(action);
}

}  // namespace

ResultSection::ResultSection(const QString& title, TableKind table, ChartKind chart, const QString& file_stem,
                             QWidget* parent)
    : QGroupBox(title, parent),
      table_kind_(table),
      chart_kind_(chart),
      file_stem_(file_stem),
      model_(new ExplanationTableModel(table, this)),
      table_(new QTableView(this)),
      introduction_(new WrappedText(tr("%1の説明").arg(title), this)),
      result_(new WrappedText(tr("%1の結果").arg(title), this)),
      note_(new WrappedText(tr("%1の注意").arg(title), this)),
      results_(new QVBoxLayout),
      chart_(make_chart(chart).release()),
      chart_view_(new PlotView(chart_, this)),
      cycle_scroll_(new QScrollBar(Qt::Horizontal, this)),
      copy_button_(new QPushButton(tr("表をコピー"), this)),
      save_table_button_(new QPushButton(tr("表を CSV で保存…"), this)),
      save_chart_button_(new QPushButton(tr("図を保存…"), this)),
      message_(new QLabel(this)),
      table_and_chart_(new QHBoxLayout) {
    setAccessibleName(title);
    set_up_table(title);
    set_up_chart(title);
    set_up_saving(title);
    lay_out();
    connect_controls();
    note_->hide();
    follow_font();
}

void ResultSection::set_up_table(const QString& title) {
    table_->setModel(model_);
    table_->setAccessibleName(tr("%1の表").arg(title));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setTabKeyNavigation(false);  // Tab leaves the table for the next control
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideNone);  // one line a cell; wrapping lays out every cell again
    table_->verticalHeader()->hide();
    // Column widths from the rows in sight and the next rows around them: a
    // 4096-cycle table is not read through on every change, and a short table is
    // measured whole, whatever its rows in sight.
    table_->horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
    // A long header takes two lines rather than widen its column past its values.
    table_->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    add_shortcut(table_, QKeySequence::Copy, tr("コピー"), [this] { copy_table(); });
    add_shortcut(table_, QKeySequence::Save, tr("CSV で保存…"), [this] { ask_and_save_table(); });
}

void ResultSection::set_up_chart(const QString& title) {
    chart_view_->setFocusPolicy(Qt::StrongFocus);
    // A plot has no caret or selection, so its frame shows where the keyboard is.
    chart_view_->setStyleSheet(
        QStringLiteral("QChartView { border: 2px solid transparent; }"
                       "QChartView:focus { border: 2px solid palette(highlight); }"));
    chart_view_->setAccessibleName(tr("%1の図").arg(title));
    chart_view_->setContextMenuPolicy(Qt::ActionsContextMenu);
    add_shortcut(chart_view_, QKeySequence::Save, tr("図を保存…"), [this] { ask_and_save_chart(); });

    cycle_scroll_->setAccessibleName(tr("%1の図のサイクル").arg(title));
    cycle_scroll_->setSingleStep(explain::kCycleWindowWidth / 10);
    cycle_scroll_->setPageStep(explain::kCycleWindowWidth);
    cycle_scroll_->hide();
}

void ResultSection::set_up_saving(const QString& title) {
    copy_button_->setAccessibleName(tr("%1の表をコピー").arg(title));
    save_table_button_->setAccessibleName(tr("%1の表を CSV で保存").arg(title));
    save_chart_button_->setAccessibleName(tr("%1の図を PNG か SVG で保存").arg(title));
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    message_->setAccessibleDescription(tr("%1の保存の結果").arg(title));
}

void ResultSection::lay_out() {
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy_button_);
    buttons->addWidget(save_table_button_);
    buttons->addWidget(save_chart_button_);
    buttons->addWidget(message_, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(table_, 1);
    results_->addWidget(result_);
    results_->addWidget(note_);
    left->addLayout(results_);
    left->addLayout(buttons);
    table_and_chart_->addLayout(left, 3);
    auto* plot = new QVBoxLayout;
    plot->addWidget(chart_view_, 1);
    plot->addWidget(cycle_scroll_);
    table_and_chart_->addLayout(plot, 2);
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(introduction_);
    whole->addLayout(table_and_chart_, 1);
}

void ResultSection::connect_controls() {
    connect(cycle_scroll_, &QScrollBar::valueChanged, this, &ResultSection::move_cycles);
    connect(copy_button_, &QPushButton::clicked, this, &ResultSection::copy_table);
    connect(save_table_button_, &QPushButton::clicked, this, &ResultSection::ask_and_save_table);
    connect(save_chart_button_, &QPushButton::clicked, this, &ResultSection::ask_and_save_chart);
}

void ResultSection::add_result(QWidget* widget) { results_->addWidget(widget); }

void ResultSection::follow_font() {
    const double scale = font().pointSizeF() / QApplication::font().pointSizeF();
    const QSize smallest = smallest_chart_size(chart_kind_);
    // Never wider than the screen leaves room for, so that the section's words wrap
    // at the window's width rather than run past it.
    const int room = screen()->availableGeometry().width() - kScreenMargin;
    chart_view_->setMinimumSize(std::min(qRound(smallest.width() * scale), room),
                                qRound(smallest.height() * scale));
    set_chart_font(*chart_, font());
    // The header takes the platform's header font unless given the section's.
    table_->horizontalHeader()->setFont(font());
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    fit_columns();
}

void ResultSection::fit_columns() {
    table_->resizeColumnsToContents();
    // Room shared in proportion to what each wants: every column of the table, and a
    // plot a little wider than its smallest.
    columns_width_ = table_->horizontalHeader()->length() + table_->verticalScrollBar()->sizeHint().width() +
                     2 * table_->frameWidth();
    table_and_chart_->setStretch(0, columns_width_);
    table_and_chart_->setStretch(1, chart_view_->minimumWidth() * 4 / 3);
    choose_direction();
}

void ResultSection::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    choose_direction();
}

void ResultSection::choose_direction() {
    // Side by side when every column and the plot at its share fit (the room is shared
    // in proportion, so the plot takes a third more than its smallest), and the table
    // keeps at least twice the plot's smallest width; else the plot goes under the
    // table. Neither depends on the direction, so it cannot swing.
    const int plot = chart_view_->minimumWidth();
    const QMargins margins = contentsMargins() + layout()->contentsMargins();
    const bool side_by_side = width() - margins.left() - margins.right() >=
                              std::max(columns_width_, 2 * plot) + plot * 4 / 3 + 4 * layout()->spacing();
    const auto direction = side_by_side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (table_and_chart_->direction() != direction) table_and_chart_->setDirection(direction);
}

void ResultSection::show_trace(const engine::ConversionTrace& trace, const Reveal& reveal,
                               int highlighted_row) {
    int rows = reveal.cycles;
    if (table_kind_ == TableKind::sar) rows = reveal.sar_steps;
    if (table_kind_ == TableKind::comparison) rows = reveal.shows_everything(trace) ? INT_MAX : 0;
    const Shown now{std::bit_cast<std::uint32_t>(trace.input_voltage), trace.settings, rows, highlighted_row,
                    reveal.shows_everything(trace)};
    if (shown_ == now) return;
    shown_ = now;
    model_->show_trace(trace, rows, highlighted_row);
    fit_columns();
    if (highlighted_row >= 0) table_->scrollTo(model_->index(highlighted_row, 0));
    fill_chart(*chart_, chart_kind_, trace, reveal);
    if (chart_kind_ == ChartKind::delta_sigma) follow_cycles(trace, reveal);
    chart_view_->setAccessibleDescription(chart_summary(chart_kind_, trace, reveal));
}

void ResultSection::follow_cycles(const engine::ConversionTrace& trace, const Reveal& reveal) {
    trace_ = trace;
    reveal_ = reveal;
    const int cycles = static_cast<int>(trace.cycles.size());
    const QSignalBlocker quiet(cycle_scroll_);  // fill_chart has drawn this window already
    cycle_scroll_->setRange(0, explain::latest_window_start(cycles, reveal.cycles));
    cycle_scroll_->setValue(first_shown_cycle(trace, reveal));
    cycle_scroll_->setVisible(cycles > explain::kCycleWindowWidth);
}

void ResultSection::move_cycles(int first_cycle) {
    if (trace_) show_cycles(*chart_, *trace_, reveal_, first_cycle);
}

void ResultSection::set_greyed(bool greyed) {
    setEnabled(!greyed);
    chart_->setOpacity(greyed ? 0.35 : 1.0);
}

void ResultSection::set_digits(CellDigits digits) {
    model_->set_digits(digits);
    fit_columns();
}

QString ResultSection::table_tsv() const { return tsv_text(model_->shown_table()); }

std::optional<QString> ResultSection::save_table(const QString& path) const {
    return forms::save_file(path, QByteArray("\xEF\xBB\xBF") + csv_text(model_->shown_table()).toUtf8(),
                            language::spoken_language());
}

std::optional<QString> ResultSection::save_chart(const QString& path, forms::PictureFormat format) {
    return save_picture(*chart_view_, path, chart_->title(), format, language::spoken_language());
}

void ResultSection::copy_table() {
    QApplication::clipboard()->setText(table_tsv());
    say(tr("%1の表をコピーしました。").arg(title()), false);
}

void ResultSection::ask_and_save_table() {
    const QString path =
        QFileDialog::getSaveFileName(this, tr("表を CSV で保存"), file_stem_ + ".csv", tr("CSV (*.csv)"));
    if (!path.isEmpty()) report_save(path, save_table(path));
}

void ResultSection::ask_and_save_chart() {
    QString filter;
    QString path = QFileDialog::getSaveFileName(this, tr("図を保存"), file_stem_ + ".png",
                                                tr("PNG 画像 (*.png);;SVG 画像 (*.svg)"), &filter);
    if (path.isEmpty()) return;
    // The button names PNG and SVG: a name that asks for neither is written in the
    // chosen filter's format, and a name with no suffix takes that format's suffix.
    const bool svg_chosen = filter.contains(QStringLiteral("svg"));
    if (QFileInfo(path).suffix().isEmpty()) path += svg_chosen ? ".svg" : ".png";
    const forms::PictureFormat format = forms::picture_format_named(path).value_or(
        svg_chosen ? forms::PictureFormat::svg : forms::PictureFormat::png);
    report_save(path, save_chart(path, format));
}

void ResultSection::report_save(const QString& path, const std::optional<QString>& failure) {
    if (failure)
        say(tr("%1 に書き込めませんでした：%2").arg(path, *failure), true);
    else
        say(tr("%1 に保存しました。").arg(path), false);
}

void ResultSection::say(const QString& text, bool failed) {
    message_->setStyleSheet(failed ? QStringLiteral("color: #c00000;") : QString());
    message_->setText(text);
    emit message(text);
}

}  // namespace explain::qt
