// SPDX-License-Identifier: GPL-3.0-or-later
#include "signal_window.h"

#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>
#include <cmath>

#include "explain/qt/message_text.h"
#include "forms/qt/chart_style.h"
#include "forms/qt/classroom_display.h"
#include "forms/qt/wrapping_layout.h"
#include "language/qt/spoken_language.h"
#include "language/translatable.h"
#include "plot_export.h"
#include "sentence_label.h"
#include "sentence_pane.h"

namespace oversampling {

namespace {

constexpr struct {
    engine::SignalShape shape;
    const char* name;
} kShapeNames[] = {
    {engine::SignalShape::sine, KELVASTO_TRANSLATABLE("oversampling::SignalWindow", "正弦波")},
    {engine::SignalShape::triangle, KELVASTO_TRANSLATABLE("oversampling::SignalWindow", "三角波")},
    {engine::SignalShape::step, KELVASTO_TRANSLATABLE("oversampling::SignalWindow", "ステップ")},
    {engine::SignalShape::constant, KELVASTO_TRANSLATABLE("oversampling::SignalWindow", "一定")},
};

constexpr const char* kPlotNames[] = {"signals", "modulator", "spectrum", "sqnr", "amplitude"};
constexpr const char* kPlotTitles[] = {KELVASTO_TRANSLATABLE("oversampling::SignalWindow", "入力と復元"),
                                       KELVASTO_TRANSLATABLE("oversampling::SignalWindow", "変調器"),
                                       KELVASTO_TRANSLATABLE("oversampling::SignalWindow", "スペクトル"),
                                       KELVASTO_TRANSLATABLE("oversampling::SignalWindow", "SQNR と OSR"),
                                       KELVASTO_TRANSLATABLE("oversampling::SignalWindow", "SQNR と振幅")};
// Each plot's first sentence: what it draws and what to look for in it.
constexpr const char* kPlotOpenings[] = {
    KELVASTO_TRANSLATABLE(
        "oversampling::SignalWindow",
        "入力と、ΔΣ 変調器のビット列を平均して戻した信号を重ねた図で、平均すると量子化雑音が減り、"
        "戻した信号が入力に重なることを確かめましょう。"),
    KELVASTO_TRANSLATABLE(
        "oversampling::SignalWindow",
        "ΔΣ 変調器の積分器の値と出力ビットをサイクルごとに描いた図で、入力が大きいところほど"
        "出力ビットに 1 が多く並ぶことを見ましょう。"),
    KELVASTO_TRANSLATABLE(
        "oversampling::SignalWindow",
        "ビット列の周波数ごとの強さを周波数ビン (周波数を細かく区切った区間) ごとに描いた図で、"
        "量子化雑音が低い周波数では小さく、高い周波数へ押しやられていること (ノイズシェーピング) "
        "を見ましょう。"),
    KELVASTO_TRANSLATABLE(
        "oversampling::SignalWindow",
        "オーバーサンプリング比 (OSR) ごとの帯域内 SQNR を描いた図で、OSR を 2 倍にするごとに "
        "SQNR がどれだけ上がるかを 1 次と 2 次で比べましょう。"),
    KELVASTO_TRANSLATABLE(
        "oversampling::SignalWindow",
        "入力の振幅ごとの帯域内 SQNR を描いた図で、振幅とともに SQNR が上がり、振幅が大きすぎると変調器が"
        "過負荷になって SQNR が下がることを見ましょう。")};
static_assert(std::size(kPlotOpenings) == std::size(kPlotTitles), "one opening sentence a plot");
// The plots' height at 100 %: two rows of them and the settings fit 768 pixels.
constexpr int kPlotHeight = 250;
constexpr int kMostShownCycles = 4096;
const QSize kFrameRoom(16, 40);
// The window takes the screen's free area, whatever its size: the plots use the room.
const QSize kLargestOpening(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

QScrollArea* scrolling(QWidget* content) {
    auto* area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

void add_powers_of_two(QComboBox* box, int least, int most) {
    for (int v = least; v <= most; v *= 2) box->addItem(QString::number(v), v);
}

// The box's item of that value, added in order if the box lacks it.
void choose_value(QComboBox* box, int value) {
    int at = box->findData(value);
    if (at < 0) {
        at = 0;
        while (at < box->count() && box->itemData(at).toInt() < value) ++at;
        box->insertItem(at, QString::number(value), value);
    }
    box->setCurrentIndex(at);
}

QSpinBox* whole_box(QWidget* parent, int least, int most, const QString& name) {
    auto* box = new QSpinBox(parent);
    box->setRange(least, most);
    box->setAccessibleName(name);
    return box;
}

QDoubleSpinBox* decimal_box(QWidget* parent, double least, double most, const QString& name) {
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(least, most);
    box->setDecimals(3);
    box->setSingleStep(0.05);
    box->setAccessibleName(name);
    return box;
}

QString frequency_text(int periods, int cycles) {
    return SignalWindow::tr("= %1/%2 クロック").arg(periods).arg(cycles);
}

std::string shown_text(const explain::Message& message) {
    return explain::qt::message_text(message).toStdString();
}

// The box's number shown inside the pattern's words, before it or after it as the language puts them.
void set_unit(QSpinBox* box, const QString& pattern) {
    const qsizetype at = pattern.indexOf(QLatin1String("%1"));
    box->setPrefix(pattern.left(at));
    box->setSuffix(pattern.mid(at + 2));
}

}  // namespace

SignalWindow::SignalWindow(const SignalChoice& choice, QWidget* parent)
    : QWidget(parent),
      shape_(new QComboBox(this)),
      amplitude_(decimal_box(this, 0.0, engine::SignalSettings::kMaxAmplitude, tr("振幅"))),
      offset_(decimal_box(this, engine::SignalSettings::kMinOffset, engine::SignalSettings::kMaxOffset,
                          tr("中心"))),
      periods_(whole_box(this, 1, engine::SignalSettings::kMaxCycles / 2, tr("記録中の周期数"))),
      cycles_(new QComboBox(this)),
      order_(whole_box(this, 1, 2, tr("次数"))),
      osr_(new QComboBox(this)),
      average_length_(whole_box(this, 1, engine::SignalSettings::kMaxCycles, tr("移動平均の長さ"))),
      sinc2_length_(whole_box(this, 1, engine::SignalSettings::kMaxCycles, tr("sinc² の長さ"))),
      sar_bits_(whole_box(this, 1, 16, tr("逐次比較のビット数"))),
      zoom_(forms::zoom_box(this, tr("拡大"))),
      classroom_(forms::classroom_box(this)),
      plot_choice_(new QComboBox(this)),
      shown_cycles_(whole_box(this, 16, kMostShownCycles, tr("表示するサイクル数"))),
      first_cycle_(new QScrollBar(Qt::Horizontal, this)),
      result_(new SentenceLabel(this)),
      clocks_(new SentenceLabel(this)),
      model_(new SentenceLabel(this)),
      stream_(new SentenceLabel(this)),
      frequency_(new QLabel(this)),
      save_status_(new SentenceLabel(this)),
      unzoomed_font_(font()) {
    set_up_controls();
    // One statement a part, so that they are made, and so take the focus, in this order.
    QGroupBox* input_box = make_input_box();
    QGroupBox* converter_box = make_converter_box();
    QGroupBox* view_box = make_view_box();
    QWidget* words = make_sentences();
    QWidget* head = make_head(input_box, converter_box, view_box, words);
    lay_out_parts(head, make_plots());
    set_choice(choice);
    show_opening_cycles();
    connect_controls();
    apply_zoom();
    analyse();
    open_within_screen();
}

void SignalWindow::set_up_controls() {
    setWindowTitle(tr("信号 - Kelvasto"));
    setAccessibleName(tr("信号"));
    for (const auto& s : kShapeNames) shape_->addItem(tr(s.name), static_cast<int>(s.shape));
    shape_->setAccessibleName(tr("入力の形"));
    // As wide as their longest item at every zoom, not only at the first.
    for (QComboBox* box : {shape_, cycles_, osr_, plot_choice_})
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    add_powers_of_two(cycles_, engine::SignalSettings::kMinCycles, engine::SignalSettings::kMaxCycles);
    cycles_->setAccessibleName(tr("サイクル数"));
    set_unit(order_, tr("%1 次"));
    add_powers_of_two(osr_, kLeastOsr, kMostOsr);
    osr_->setAccessibleName(tr("オーバーサンプリング比"));
    shown_cycles_->setSingleStep(64);
    first_cycle_->setAccessibleName(tr("表示の始まりのサイクル"));
    // Their formulas raise exponents.
    for (QLabel* sentence : {model_, stream_}) sentence->setTextFormat(Qt::RichText);
    QFont emphasis = result_->font();
    emphasis.setBold(true);
    result_->setFont(emphasis);
}

QGroupBox* SignalWindow::make_input_box() {
    auto* input_box = new QGroupBox(tr("入力"), this);
    auto* input_form = new QFormLayout(input_box);
    input_form->addRow(tr("形："), shape_);
    input_form->addRow(tr("振幅："), amplitude_);
    input_form->addRow(tr("中心："), offset_);
    auto* periods_row = new QHBoxLayout;
    periods_row->addWidget(periods_);
    periods_row->addWidget(frequency_);
    input_form->addRow(tr("周期数："), periods_row);
    return input_box;
}

QGroupBox* SignalWindow::make_converter_box() {
    auto* converter_box = new QGroupBox(tr("変換器"), this);
    auto* converter_form = new QFormLayout(converter_box);
    converter_form->addRow(tr("サイクル数："), cycles_);
    converter_form->addRow(tr("ΔΣ の次数："), order_);
    converter_form->addRow(tr("OSR："), osr_);
    converter_form->addRow(tr("逐次比較のビット数："), sar_bits_);
    return converter_box;
}

QGroupBox* SignalWindow::make_view_box() {
    auto* view_box = new QGroupBox(tr("フィルタと表示"), this);
    auto* view_form = new QFormLayout(view_box);
    view_form->addRow(tr("移動平均の長さ："), average_length_);
    view_form->addRow(tr("sinc² の長さ："), sinc2_length_);
    view_form->addRow(tr("表示するサイクル数："), shown_cycles_);
    // 授業用表示 beside the zoom, both about how large the window reads: a row of its
    // own would make every settings box a row taller.
    auto* zoom_row = new QHBoxLayout;
    zoom_row->addWidget(zoom_);
    zoom_row->addWidget(classroom_);
    view_form->addRow(tr("拡大："), zoom_row);
    view_form->addRow(tr("表示する図："), plot_choice_);
    plot_choice_->setAccessibleName(tr("表示する図"));
    for (const char* title : kPlotTitles) plot_choice_->addItem(tr(title));
    view_form->setRowVisible(plot_choice_, false);
    return view_box;
}

QWidget* SignalWindow::make_sentences() {
    auto* words = new SentencePane;
    for (QLabel* sentence : {result_, clocks_, model_, stream_, save_status_}) words->add(sentence);
    return words;
}

QWidget* SignalWindow::make_head(QGroupBox* input_box, QGroupBox* converter_box, QGroupBox* view_box,
                                 QWidget* words) {
    auto* head = new QWidget;
    // The sentences beside the settings where the window is wide enough, else below
    // them at the window's width, so that none is ever cut at its right.
    auto* head_layout = new forms::WrappingLayout(head);
    head_layout->addWidget(input_box);
    head_layout->addWidget(converter_box);
    head_layout->addWidget(view_box);
    head_layout->add_flexible_widget(words);
    head_layout->setContentsMargins(0, 0, 0, 0);
    return head;
}

QWidget* SignalWindow::make_plots() {
    auto* body = new QWidget;
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    // The time plots above the scroll bar that moves their window of cycles, half the
    // width each; the frequency plots and the amplitude's below, a third each.
    grid->addWidget(plot_box(PlotKind::waveforms), 0, 0, 1, 3);
    grid->addWidget(plot_box(PlotKind::modulator), 0, 3, 1, 3);
    grid->addWidget(first_cycle_, 1, 0, 1, 6);
    grid->addWidget(plot_box(PlotKind::spectrum), 2, 0, 1, 2);
    grid->addWidget(plot_box(PlotKind::sqnr), 2, 2, 1, 2);
    grid->addWidget(plot_box(PlotKind::amplitude), 2, 4, 1, 2);
    for (int column = 0; column < 6; ++column) grid->setColumnStretch(column, 1);
    return body;
}

void SignalWindow::lay_out_parts(QWidget* head, QWidget* body) {
    parts_ = new QSplitter(Qt::Vertical, this);
    parts_->setChildrenCollapsible(false);
    parts_->addWidget(scrolling(head));
    parts_->addWidget(scrolling(body));
    parts_->setStretchFactor(0, 0);
    parts_->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(parts_);
}

void SignalWindow::connect_controls() {
    for (QComboBox* box : {shape_, cycles_, osr_})
        connect(box, &QComboBox::currentIndexChanged, this, &SignalWindow::analyse);
    for (QDoubleSpinBox* box : {amplitude_, offset_})
        connect(box, &QDoubleSpinBox::valueChanged, this, &SignalWindow::analyse);
    for (QSpinBox* box : {order_, sar_bits_})
        connect(box, &QSpinBox::valueChanged, this, &SignalWindow::analyse);
    // A value typed or stepped is the one wanted, whatever the cycles allow later.
    for (const auto& limited : {std::pair{periods_, &wanted_periods_},
                                {average_length_, &wanted_average_length_},
                                {sinc2_length_, &wanted_sinc2_length_}}) {
        connect(limited.first, &QSpinBox::valueChanged, this, [this, wanted = limited.second](int value) {
            *wanted = value;
            analyse();
        });
    }
    connect(shown_cycles_, &QSpinBox::valueChanged, this, &SignalWindow::redraw);
    connect(first_cycle_, &QScrollBar::valueChanged, this, &SignalWindow::redraw);
    connect(zoom_, &QSpinBox::valueChanged, this, &SignalWindow::apply_zoom);
    connect(classroom_, &QCheckBox::toggled, this, &SignalWindow::apply_zoom);
    connect(plot_choice_, &QComboBox::currentIndexChanged, this, &SignalWindow::choose_plots);
    forms::bind_zoom_keys(*this, *zoom_);
}

SignalWindow::~SignalWindow() = default;

QGroupBox* SignalWindow::plot_box(PlotKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    auto* box = new QGroupBox(tr(kPlotTitles[i]), this);
    auto* view = new QChartView(make_plot(kind).release(), box);
    view->chart()->setParent(view);
    view->setAccessibleName(tr(kPlotTitles[i]));
    view->setFocusPolicy(Qt::StrongFocus);
    views_[i] = view;
    if (kind == PlotKind::spectrum) {
        // Its runs of bins are a pixel column wide and its level labels as many as its
        // height holds: a new size draws it again. Queued, as the area changes while the
        // plot is being laid out.
        connect(
            view->chart(), &QChart::plotAreaChanged, this,
            [this, view](const QRectF& area) {
                const QSize size(static_cast<int>(std::ceil(area.width())),
                                 static_cast<int>(std::ceil(area.height())));
                if (size == spectrum_size_ || filling_ || analysis().trace.samples.empty()) return;
                spectrum_size_ = size;
                fill_plot(*view->chart(), PlotKind::spectrum, analysis(), cycle_window());
            },
            Qt::QueuedConnection);
    }
    auto* png = new QPushButton(tr("画像を保存…"), box);
    auto* csv = new QPushButton(tr("CSV を保存…"), box);
    auto* copy = new QPushButton(tr("コピー"), box);
    png->setAccessibleName(tr("%1 の図を PNG か SVG で保存").arg(box->title()));
    csv->setAccessibleName(tr("%1 の数値を CSV で保存").arg(box->title()));
    copy->setAccessibleName(tr("%1 の数値をコピー").arg(box->title()));
    connect(png, &QPushButton::clicked, this, [this, kind] { save_plot(kind, false); });
    connect(csv, &QPushButton::clicked, this, [this, kind] { save_plot(kind, true); });
    const auto copy_table = [this, kind] {
        QApplication::clipboard()->setText(QString::fromStdString(plot_table(kind, '\t')));
        save_status_->setText(tr("%1 の数値をコピーしました").arg(tr(kPlotTitles[static_cast<int>(kind)])));
    };
    connect(copy, &QPushButton::clicked, this, copy_table);
    auto* copy_key = new QShortcut(QKeySequence::Copy, view);
    copy_key->setContext(Qt::WidgetShortcut);
    connect(copy_key, &QShortcut::activated, this, copy_table);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(png);
    buttons->addWidget(csv);
    buttons->addWidget(copy);
    auto* opening = new SentenceLabel(box);
    opening->setText(tr(kPlotOpenings[i]));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(opening);
    layout->addWidget(view, 1);
    layout->addLayout(buttons);
    return box;
}

std::string SignalWindow::plot_table(PlotKind kind, char separator) const {
    return oversampling::plot_table(kind, analysis(), separator);
}

void SignalWindow::save_plot(PlotKind kind, bool table) {
    const auto i = static_cast<std::size_t>(kind);
    const QString csv = QStringLiteral("CSV (*.csv)"), svg = QStringLiteral("SVG (*.svg)");
    QFileDialog dialog(
        this, tr("保存"),
        QStringLiteral("signal_%1.%2")
            .arg(QString::fromUtf8(kPlotNames[i]), table ? QStringLiteral("csv") : QStringLiteral("png")),
        table ? csv : QStringLiteral("PNG (*.png);;") + svg);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog asks before replacing the file the save writes, its suffix added.
    const auto format_of_filter = [&](const QString& filter) {
        return filter == csv ? PlotFormat::csv : filter == svg ? PlotFormat::svg : PlotFormat::png;
    };
    const auto suffix_of_filter = [&](const QString& filter) {
        dialog.setDefaultSuffix(format_suffix(format_of_filter(filter)));
    };
    suffix_of_filter(dialog.selectedNameFilter());
    connect(&dialog, &QFileDialog::filterSelected, &dialog, suffix_of_filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().front();
    // A picture named .png or .svg is written as its name says, whichever filter was chosen.
    const auto named = plot_format_named(path);
    const PlotFormat filtered = format_of_filter(dialog.selectedNameFilter());
    save_plot_as(kind, !table && named && named != PlotFormat::csv ? *named : filtered, path);
}

void SignalWindow::save_plot_as(PlotKind kind, PlotFormat format, const QString& path) {
    const QString file = with_format_suffix(path, format);
    const auto failure = export_plot(kind, format, file);
    save_status_->setText(failure ? tr("保存できませんでした：%1").arg(*failure)
                                  : tr("%1 に保存しました").arg(file));
}

std::optional<QString> SignalWindow::export_plot(PlotKind kind, PlotFormat format,
                                                 const QString& path) const {
    return oversampling::export_plot(*views_[static_cast<std::size_t>(kind)], kind, analysis(), path, format,
                                     language::spoken_language());
}

SignalChoice SignalWindow::choice() const {
    SignalChoice c;
    engine::SignalSettings& s = c.signal;
    s.shape = static_cast<engine::SignalShape>(shape_->currentData().toInt());
    s.amplitude = amplitude_->value();
    s.offset = offset_->value();
    s.cycles = cycles_->currentData().toInt();
    const auto limited = limited_settings(s.cycles);
    s.frequency = static_cast<double>(limited[0].used) / s.cycles;
    s.order = order_->value();
    s.filter_length = limited[1].used;
    s.sinc2_length = limited[2].used;
    c.osr = osr_->currentData().toInt();
    c.sar_bits = sar_bits_->value();
    return c;
}

void SignalWindow::set_choice(const SignalChoice& c) {
    filling_ = true;
    const engine::SignalSettings& s = c.signal;
    shape_->setCurrentIndex(shape_->findData(static_cast<int>(s.shape)));
    amplitude_->setValue(s.amplitude);
    offset_->setValue(s.offset);
    choose_value(cycles_, s.cycles);
    // The boxes show these as the cycles allow when analysed.
    wanted_periods_ = static_cast<int>(std::max<long long>(1, std::llround(s.frequency * s.cycles)));
    order_->setValue(s.order);
    wanted_average_length_ = std::max(1, s.filter_length);
    wanted_sinc2_length_ = std::max(1, s.sinc2_length);
    choose_value(osr_, c.osr);
    sar_bits_->setValue(c.sar_bits);
    filling_ = false;
    analyse();
}

CycleWindow SignalWindow::cycle_window() const {
    const int cycles = static_cast<int>(analysis().trace.samples.size());
    const int count = std::min(shown_cycles_->value(), cycles);
    return {std::min(first_cycle_->value(), cycles - count), count};
}

void SignalWindow::set_cycle_window(int first, int count) {
    shown_cycles_->setValue(count);
    first_cycle_->setValue(first);
}

void SignalWindow::analyse() {
    if (filling_) return;
    const SignalChoice c = choice();
    show_used_values(c.signal.cycles);
    frequency_->setText(frequency_text(periods_->value(), c.signal.cycles));
    // Each part is drawn as soon as it is ready, while the rest is made beside it.
    analyser_.analyse(c, [this](AnalysisPart part) { draw(part); });
    say_results();
}

std::array<LimitedSetting, 3> SignalWindow::limited_settings(int cycles) const {
    return oversampling::limited_settings(wanted_periods_, wanted_average_length_, wanted_sinc2_length_,
                                          cycles);
}

void SignalWindow::show_used_values(int cycles) {
    const auto limited = limited_settings(cycles);
    const std::array<QSpinBox*, 3> boxes{periods_, average_length_, sinc2_length_};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        QSpinBox* box = boxes[i];
        const QSignalBlocker quiet(box);
        // A new range lays the settings out again, even the same range.
        if (box->maximum() != limited[i].most) box->setMaximum(limited[i].most);
        box->setValue(limited[i].used);
    }
}

void SignalWindow::redraw() {
    if (filling_ || analysis().trace.samples.empty()) return;
    for (AnalysisPart part :
         {AnalysisPart::time, AnalysisPart::spectrum, AnalysisPart::orders, AnalysisPart::amplitudes})
        draw(part);
}

void SignalWindow::draw(AnalysisPart part) {
    switch (part) {
        case AnalysisPart::time: {
            const int cycles = static_cast<int>(analysis().trace.samples.size());
            const int count = std::min(shown_cycles_->value(), cycles);
            {
                // A clamped position is drawn here, not through redraw(): the rest is
                // still being made.
                const QSignalBlocker quiet(first_cycle_);
                first_cycle_->setRange(0, cycles - count);
                first_cycle_->setPageStep(count);
                first_cycle_->setSingleStep(std::max(1, count / 8));
            }
            draw_plot(PlotKind::waveforms);
            draw_plot(PlotKind::modulator);
            break;
        }
        case AnalysisPart::spectrum: draw_plot(PlotKind::spectrum); break;
        case AnalysisPart::orders: draw_plot(PlotKind::sqnr); break;
        case AnalysisPart::amplitudes: draw_plot(PlotKind::amplitude); break;
    }
}

void SignalWindow::draw_plot(PlotKind kind) {
    QChartView* view = views_[static_cast<std::size_t>(kind)];
    const CycleWindow window = cycle_window();
    fill_plot(*view->chart(), kind, analysis(), window);
    view->setAccessibleDescription(plot_summary(kind, analysis(), window));
}

void SignalWindow::say_results() {
    const SignalAnalysis& a = analysis();
    const SignalSentences sentences = signal_sentences(a, limited_settings(a.choice.signal.cycles));
    result_->setText(explain::qt::message_text(sentences.result));
    // A sentence of its own, which a new input leaves as it was: each new text is laid
    // out again, at some microseconds a character in a Japanese font.
    clocks_->setText(explain::qt::message_text(sentences.clocks));
    model_->setText(explain::qt::message_text(sentences.model));
    stream_->setText(QString::fromStdString(paragraph(sentences.stream, shown_text)));
}

void SignalWindow::set_zoom(int percent) { zoom_->setValue(percent); }

int SignalWindow::zoom() const { return zoom_->value(); }

void SignalWindow::apply_zoom() {
    const bool classroom = classroom_->isChecked();
    const QFont zoomed = forms::apply_zoom(
        *this, classroom ? forms::classroom_font(unzoomed_font_, *this) : unzoomed_font_, zoom());
    // The plots grow with their words, so that their legends keep their place.
    const double growth = zoomed.pointSizeF() / unzoomed_font_.pointSizeF();
    for (QChartView* view : views_) {
        set_plot_font(*view->chart(), zoomed);
        forms::widen_lines(*view->chart(), classroom ? forms::kClassroomLineWidth : 0.0);
        view->setMinimumHeight(static_cast<int>(kPlotHeight * growth));
    }
    fit_frequency_label();
    choose_plots();
    // Split again once the parts are laid out in the new font.
    if (parts_sized_) QMetaObject::invokeMethod(this, &SignalWindow::split_parts, Qt::QueuedConnection);
    emit zoomChanged(zoom());
}

// Where the screen cannot hold two rows of plots under the settings, 授業用表示 shows
// one plot at a time, the one chosen beside the settings.
void SignalWindow::choose_plots() {
    const QWidget* head = static_cast<QScrollArea*>(parts_->widget(0))->widget();
    const int two_rows = 2 * views_.front()->minimumHeight() + head->sizeHint().height();
    const bool one_at_a_time = classroom_->isChecked() && screen()->availableGeometry().height() < two_rows;
    auto* view_form = static_cast<QFormLayout*>(plot_choice_->parentWidget()->layout());
    view_form->setRowVisible(plot_choice_, one_at_a_time);
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const bool shown = !one_at_a_time || static_cast<int>(i) == plot_choice_->currentIndex();
        views_[i]->parentWidget()->setVisible(shown);
    }
    // The plot shown alone takes the whole width: the grid's other columns give it their room.
    auto* grid = static_cast<QGridLayout*>(views_.front()->parentWidget()->parentWidget()->layout());
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(
        grid->indexOf(views_.at(static_cast<std::size_t>(plot_choice_->currentIndex()))->parentWidget()),
        &row, &column, &rows, &columns);
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnStretch(c, !one_at_a_time || (c >= column && c < column + columns) ? 1 : 0);
    // The cycles' scroll bar goes with the time plots.
    const auto chosen = static_cast<std::size_t>(plot_choice_->currentIndex());
    first_cycle_->setVisible(!one_at_a_time || kPlots.at(chosen) == PlotKind::waveforms ||
                             kPlots.at(chosen) == PlotKind::modulator);
}

void SignalWindow::show_opening_cycles() {
    const engine::SignalSettings settings = choice().signal;
    CycleWindow opening = opening_window(settings, kMostShownCycles);
    // An overload said in the sentences is in sight from its start, start-up or not.
    if (const auto& overload = analysis().trace.overload; overload && overload->first_cycle <= opening.first)
        opening.first = 0;
    shown_cycles_->setValue(opening.count);
    first_cycle_->setRange(0, settings.cycles - opening.count);
    first_cycle_->setValue(opening.first);
}

void SignalWindow::fit_frequency_label() {
    // As wide as its widest text and no wider or narrower: a label of a fixed size is
    // rewritten without laying the settings out again, which a new number of periods
    // would do at every step of its box.
    const QString widest =
        frequency_text(engine::SignalSettings::kMaxCycles / 2, engine::SignalSettings::kMaxCycles);
    const QFontMetrics metrics(frequency_->font());
    const QMargins margins = frequency_->contentsMargins();
    frequency_->setFixedSize(
        metrics.horizontalAdvance(widest) + metrics.averageCharWidth() + margins.left() + margins.right(),
        metrics.height() + margins.top() + margins.bottom());
}

void SignalWindow::open_within_screen() { forms::open_within_screen(*this, kLargestOpening, kFrameRoom); }

void SignalWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (parts_sized_) return;
    // Split once the controls are polished: their sizes before are not the ones shown.
    parts_sized_ = true;
    layout()->activate();
    split_parts();
}

// The settings and sentences as tall as they need at the window's width, as far as
// the time plots leave room, but always down to the end of the first sentence, the
// summary; the plots take the rest.
void SignalWindow::split_parts() {
    const QWidget* head = static_cast<QScrollArea*>(parts_->widget(0))->widget();
    const QMargins margins = layout()->contentsMargins();
    const int total = std::max(parts_->height(), height() - margins.top() - margins.bottom());
    const int width = std::max(parts_->width(), this->width() - margins.left() - margins.right());
    const auto* row = static_cast<const forms::WrappingLayout*>(head->layout());
    const QRect words = row->place_at_width(row->count() - 1, width);
    const int summary_end = words.top() + result_->heightForWidth(words.width());
    const int plots = views_.front()->parentWidget()->minimumSizeHint().height() + parts_->handleWidth();
    const int shown = std::min(head->heightForWidth(width), std::max(summary_end, total - plots)) + 4;
    parts_->setSizes({shown, std::max(total - shown, kPlotHeight)});
}

}  // namespace oversampling
