// SPDX-License-Identifier: GPL-3.0-or-later
#include "explanation_window.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "exact_decimal.h"
#include "explain/result_lines.h"
#include "explain/section_texts.h"
#include "forms/number_text.h"
#include "forms/qt/chart_style.h"
#include "forms/qt/classroom_display.h"
#include "forms/qt/refusal_text.h"
#include "forms/qt/wrapping_layout.h"
#include "language/ui_language.h"
#include "message_text.h"

namespace explain::qt {

namespace {

// A value a screen reader reads as it stands: its text is its name, and the
// description says what the value is.
QLabel* selectable_label(QWidget* parent, const QString& description) {
    auto* label = new QLabel(parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setAccessibleDescription(description);
    return label;
}

QSpinBox* setting_box(QWidget* parent, int lowest, int highest, int value, const QString& name) {
    auto* box = new QSpinBox(parent);
    box->setRange(lowest, highest);
    box->setValue(value);
    box->setAccessibleName(name);
    return box;
}

// A scroll area's content that takes the area's whole view while its smallest size
// fits and scrolls only past that. It keeps its layout's height for width from the
// area, which would make it as tall as its preferred height, and so the same view
// comes back after the zoom went up and down again.
class FittedContent : public QWidget {
public:
    explicit FittedContent(QWidget* inner) : inner_(inner) { inner_->setParent(this); }
    void set_area(const QScrollArea* area) { area_ = area; }
    QSize sizeHint() const override { return inner_->sizeHint(); }
    QSize minimumSizeHint() const override { return inner_->minimumSizeHint(); }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        inner_->setGeometry(rect());
    }
    bool event(QEvent* event) override {
        // The inner smallest size changed: the view, or more if the view is smaller.
        if (event->type() == QEvent::LayoutRequest && area_ != nullptr)
            resize(area_->viewport()->size().expandedTo(minimumSizeHint()));
        return QWidget::event(event);
    }

private:
    QWidget* inner_;
    const QScrollArea* area_ = nullptr;
};

// A part of the window that scrolls when the window is smaller than it.
QScrollArea* scrolling(QWidget* content) {
    auto* area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);  // Tab goes to the controls inside
    return area;
}

// A language by its own name, as a user who speaks only that one reads it.
QString own_name(const QString& language) {
    if (language == QStringLiteral("ja")) return QStringLiteral("日本語");
    if (language == QStringLiteral("en")) return QStringLiteral("English");
    return QLocale(language).nativeLanguageName();
}

// The size the window asks for on a screen large enough: every column of every
// table beside its plot at 1920 pixels wide.
constexpr QSize kPreferredSize(1900, 1040);
// Room left on the screen's free area for the window's frame and title.
constexpr QSize kFrameRoom(16, 48);

}  // namespace

ExplanationWindow::ExplanationWindow(const QString& text, engine::ConverterSettings settings, QWidget* parent)
    : QWidget(parent),
      input_(new QLineEdit(text, this)),
      exact_value_(new WrappedText(tr("単精度の値"), this)),
      bit_pattern_(selectable_label(this, tr("単精度のビット列"))),
      refusal_(selectable_label(this, tr("入力の誤り"))),
      bits_(setting_box(this, engine::ConverterSettings::kMinBits, engine::ConverterSettings::kMaxBits,
                        settings.bits, tr("ビット数"))),
      cycles_(setting_box(this, engine::ConverterSettings::kMinCycles, engine::ConverterSettings::kMaxCycles,
                          settings.cycles, tr("サイクル数"))),
      all_digits_(new QCheckBox(tr("正確な値"), this)),
      classroom_(forms::classroom_box(this)),
      zoom_(forms::zoom_box(this, tr("拡大"))),
      language_(new QComboBox(this)),
      language_note_(new QLabel(tr("設定を保存できないので、この言語は今回だけです"), this)),
      unzoomed_font_(font()),
      // Ahead of the documents' buttons, so that the lesson follows them in the focus chain.
      signal_button_(new QPushButton(tr("信号…"), this)),
      handout_button_(new QPushButton(tr("配布資料を保存…"), this)),
      worksheet_button_(new QPushButton(tr("ワークシートを保存…"), this)),
      lesson_area_(new QVBoxLayout),
      sar_(new ResultSection(tr("逐次比較型"), TableKind::sar, ChartKind::sar_staircase,
                             QStringLiteral("sar"), this)),
      delta_sigma_(new ResultSection(tr("ΔΣ型"), TableKind::delta_sigma, ChartKind::delta_sigma,
                                     QStringLiteral("delta_sigma"), this)),
      comparison_(new ResultSection(tr("比較"), TableKind::comparison, ChartKind::transfer_curve,
                                    QStringLiteral("comparison"), this)),
      reset_stream_box_(new QCheckBox(tr("リセットからのストリームも表示"), this)),
      reset_stream_(new WrappedText(tr("リセットから始めた場合のビットストリーム"), this)),
      diagrams_(new BlockDiagramSection(this)),
      resolution_(new ResolutionSection(this)) {
    // One statement a part, so that they are made, and so take the focus, in this order.
    name_controls();
    QGroupBox* input_box = make_input_box();
    QGroupBox* settings_box = make_settings_box();
    set_up_sections();
    QWidget* head = make_head(input_box, settings_box, make_document_buttons());
    lay_out_parts(head, make_body());
    connect_controls();
    open_within_screen();
    convert();
}

void ExplanationWindow::name_controls() {
    setWindowTitle(tr("解説 - Kelvasto"));
    setAccessibleName(tr("解説"));
    input_->setAccessibleName(tr("入力電圧"));
    // By palette, not by style sheet, so that the label follows the window's font.
    QPalette red = refusal_->palette();
    red.setColor(QPalette::WindowText, QColor(0xc0, 0x00, 0x00));
    refusal_->setPalette(red);
    handout_button_->setAccessibleName(tr("配布資料を PDF で保存"));
    worksheet_button_->setAccessibleName(tr("ワークシートを PDF で保存"));
    signal_button_->setAccessibleName(tr("動く入力の窓 信号 を開く"));
}

QGroupBox* ExplanationWindow::make_input_box() {
    auto* input_box = new QGroupBox(tr("入力"), this);
    input_box->setAccessibleName(tr("入力"));
    auto* input_form = new QFormLayout(input_box);
    auto* input_introduction = new WrappedText(tr("入力の説明"), input_box);
    input_introduction->set_text(message_text(explain::input_introduction()));
    input_form->addRow(input_introduction);
    input_form->addRow(tr("入力電圧 (フルスケール 1)："), input_);
    input_form->addRow(tr("単精度の値："), exact_value_);
    input_form->addRow(tr("ビット列 (符号 指数 仮数)："), bit_pattern_);
    input_form->addRow(refusal_);
    return input_box;
}

QGroupBox* ExplanationWindow::make_settings_box() {
    auto* settings_box = new QGroupBox(tr("設定 (この画面のみ)"), this);
    settings_box->setAccessibleName(tr("設定"));
    auto* settings_form = new QFormLayout(settings_box);
    settings_form->addRow(tr("ビット数："), bits_);
    settings_form->addRow(tr("サイクル数："), cycles_);
    // 授業用表示 beside 正確な値, both about how the numbers read: a row of its own would
    // push the lesson's sentences down.
    auto* digits_row = new QHBoxLayout;
    digits_row->addWidget(all_digits_);
    digits_row->addWidget(classroom_);
    digits_row->addStretch();
    settings_form->addRow(digits_row);
    settings_form->addRow(tr("拡大："), zoom_);
    // The same words in both languages, so that a user who cannot read the one
    // shown finds the choice.
    settings_form->addRow(QStringLiteral("言語 / Language:"), language_);
    settings_form->addRow(language_note_);
    language_note_->setWordWrap(true);
    language_note_->hide();
    language_->setAccessibleName(QStringLiteral("言語 / Language"));
    // As wide as its longest name at every zoom, not only at the first.
    language_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    language_->addItem(tr("システムに合わせる"), QString());
    for (const std::string_view code : language::spoken_languages()) {
        const QString language = QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
        language_->addItem(own_name(language), language);
    }
    all_digits_->setAccessibleName(tr("表に正確な値をすべての桁で表示"));
    all_digits_->setToolTip(tr("表の長い値を省略せずに表示します"));
    zoom_->setToolTip(
        QKeySequence(QKeySequence::ZoomIn).toString(QKeySequence::NativeText) + QStringLiteral(" / ") +
        QKeySequence(QKeySequence::ZoomOut).toString(QKeySequence::NativeText) + QStringLiteral(" / Ctrl+0"));
    return settings_box;
}

void ExplanationWindow::set_up_sections() {
    sar_->introduction_label()->set_text(message_text(explain::sar_introduction()));
    delta_sigma_->introduction_label()->set_text(message_text(explain::delta_sigma_introduction()));
    comparison_->introduction_label()->set_text(message_text(explain::comparison_introduction()));
    reset_stream_box_->setAccessibleName(tr("リセット (最初の帰還 0) から始めた場合のストリームも表示"));
    delta_sigma_->add_result(reset_stream_box_);
    delta_sigma_->add_result(reset_stream_);
    reset_stream_->hide();
}

QVBoxLayout* ExplanationWindow::make_document_buttons() {
    auto* documents = new QVBoxLayout;
    documents->addWidget(signal_button_);
    documents->addWidget(handout_button_);
    documents->addWidget(worksheet_button_);
    documents->addStretch();
    return documents;
}

QWidget* ExplanationWindow::make_head(QGroupBox* input_box, QGroupBox* settings_box, QVBoxLayout* documents) {
    auto* head = new QWidget;
    auto* head_layout = new QVBoxLayout(head);
    // Side by side where the window is wide enough, else one below the other, so that
    // no control is cut at the right: the input takes the room the others leave.
    auto* top = new forms::WrappingLayout;
    top->add_flexible_widget(input_box);
    top->addWidget(settings_box);
    top->add_layout(documents);
    head_layout->addLayout(top);
    head_layout->addLayout(lesson_area_);
    head_layout->addStretch();
    head_layout->setContentsMargins(0, 0, 0, 0);
    return head;
}

QWidget* ExplanationWindow::make_body() {
    auto* body = new QWidget;
    auto* body_layout = new QVBoxLayout(body);
    body_layout->addWidget(sar_, 4);
    body_layout->addWidget(delta_sigma_, 4);
    body_layout->addWidget(comparison_, 3);
    body_layout->addWidget(diagrams_, 3);
    body_layout->addWidget(resolution_, 3);
    body_layout->setContentsMargins(0, 0, 0, 0);
    return body;
}

void ExplanationWindow::lay_out_parts(QWidget* head, QWidget* body) {
    parts_ = new QSplitter(Qt::Vertical, this);
    parts_->setChildrenCollapsible(false);
    parts_->addWidget(scrolling(head));
    auto* fitted = new FittedContent(body);
    QScrollArea* body_area = scrolling(fitted);
    fitted->set_area(body_area);
    parts_->addWidget(body_area);
    // More room goes to the tables and plots; the upper part keeps its height.
    parts_->setStretchFactor(0, 0);
    parts_->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(parts_);
}

void ExplanationWindow::connect_controls() {
    connect(reset_stream_box_, &QCheckBox::toggled, this, [this] {
        if (trace_) show_trace();
    });
    connect(input_, &QLineEdit::textChanged, this, &ExplanationWindow::convert);
    connect(bits_, &QSpinBox::valueChanged, this, &ExplanationWindow::convert);
    connect(cycles_, &QSpinBox::valueChanged, this, &ExplanationWindow::convert);
    connect(handout_button_, &QPushButton::clicked, this, &ExplanationWindow::handoutRequested);
    connect(worksheet_button_, &QPushButton::clicked, this, &ExplanationWindow::worksheetRequested);
    connect(signal_button_, &QPushButton::clicked, this, &ExplanationWindow::signalRequested);
    connect(all_digits_, &QCheckBox::toggled, this, &ExplanationWindow::apply_digits);
    connect(classroom_, &QCheckBox::toggled, this, [this] {
        apply_zoom();
        apply_digits();
    });
    connect(zoom_, &QSpinBox::valueChanged, this, &ExplanationWindow::apply_zoom);
    connect(language_, &QComboBox::currentIndexChanged, this,
            [this] { emit languageChosen(language_->currentData().toString()); });
    forms::bind_zoom_keys(*this, *zoom_);
}

void ExplanationWindow::open_within_screen() { forms::open_within_screen(*this, kPreferredSize, kFrameRoom); }

void ExplanationWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (parted_) return;
    parted_ = true;
    // The upper part as tall as it needs, up to half the window: the lesson's
    // sentences in sight, and the tables below.
    // The splitter's own height is not laid out yet on the first show; the window's is.
    const int total = std::max(parts_->height(), contentsRect().height() - layout()->contentsMargins().top() -
                                                     layout()->contentsMargins().bottom());
    // The content's own hint: the scroll area keeps the one from before the lesson came.
    const QWidget* head_content = static_cast<QScrollArea*>(parts_->widget(0))->widget();
    const int head = std::min(head_content->sizeHint().height(), total / 2);
    parts_->setSizes({head, total - head});
}

void ExplanationWindow::set_language_choice(const QString& language) {
    const QSignalBlocker quiet(language_);
    language_->setCurrentIndex(std::max(0, language_->findData(language)));
}

void ExplanationWindow::set_language_kept(bool kept) { language_note_->setVisible(!kept); }

QString ExplanationWindow::language_choice() const { return language_->currentData().toString(); }

void ExplanationWindow::set_zoom(int percent) { zoom_->setValue(percent); }

int ExplanationWindow::zoom() const { return zoom_->value(); }

void ExplanationWindow::apply_zoom() {
    const bool classroom = classroom_->isChecked();
    forms::apply_zoom(*this, classroom ? forms::classroom_font(unzoomed_font_, *this) : unzoomed_font_,
                      zoom());
    for (ResultSection* section : {sar_, delta_sigma_, comparison_}) section->follow_font();
    for (QChartView* view : findChildren<QChartView*>())
        forms::widen_lines(*view->chart(), classroom ? forms::kClassroomLineWidth : 0.0);
    emit zoomChanged(zoom());
}

CellDigits ExplanationWindow::shown_digits() const {
    if (all_digits_->isChecked()) return CellDigits::all;
    return classroom_->isChecked() ? CellDigits::reading : CellDigits::shortened;
}

void ExplanationWindow::apply_digits() {
    const CellDigits digits = shown_digits();
    for (ResultSection* section : {sar_, delta_sigma_, comparison_}) section->set_digits(digits);
    diagrams_->set_digits(digits);
    emit digitsChanged();
}

QString ExplanationWindow::input_text() const { return input_->text(); }

engine::ConverterSettings ExplanationWindow::settings() const { return {bits_->value(), cycles_->value()}; }

bool ExplanationWindow::showing_refusal() const { return !refusal_->isHidden(); }

void ExplanationWindow::set_input_text(const QString& text) { input_->setText(text); }

void ExplanationWindow::set_settings(engine::ConverterSettings settings) {
    const QSignalBlocker block_bits(bits_);
    const QSignalBlocker block_cycles(cycles_);
    bits_->setValue(settings.bits);
    cycles_->setValue(settings.cycles);
    convert();
}

void ExplanationWindow::set_reveal(std::optional<Reveal> reveal) {
    reveal_ = reveal;
    if (trace_) show_trace();
}

void ExplanationWindow::convert() {
    const forms::SingleFromText input = forms::text_to_single(input_->text().toStdString());
    if (!input.ok) {
        show_refusal(forms::refusal_reason(input.refusal));
        return;
    }
    refusal_->hide();
    for (ResultSection* section : {sar_, delta_sigma_, comparison_}) section->set_greyed(false);
    trace_ = engine::trace_conversion(input.value, settings());
    exact_value_->set_text(exact_decimal(input.value));
    bit_pattern_->setText(bit_pattern(input.value));
    show_trace();
    emit conversionChanged();
}

void ExplanationWindow::show_refusal(const QString& reason) {
    // Nothing converted yet is no "last value" to keep.
    refusal_->setText((trace_ ? tr("%1 表示は最後に変換できた値のままです。")
                              : tr("%1 数として読める値を入れると、変換の様子を表示します。"))
                          .arg(reason));
    refusal_->show();
    for (ResultSection* section : {sar_, delta_sigma_, comparison_}) section->set_greyed(true);
}

void ExplanationWindow::show_trace() {
    const engine::ConversionTrace& trace = *trace_;
    const Reveal everything = Reveal::everything(trace);
    const Reveal shown = reveal_.value_or(everything);
    const bool complete = shown.shows_everything(trace);
    const int sar_rows = std::clamp(shown.sar_steps, 0, everything.sar_steps);
    const int cycle_rows = std::clamp(shown.cycles, 0, everything.cycles);
    const bool sar_current = shown.current == Reveal::Current::sar_step;
    const bool cycle_current = shown.current == Reveal::Current::cycle;
    sar_->show_trace(trace, shown, sar_current ? sar_rows - 1 : -1);
    delta_sigma_->show_trace(trace, shown, cycle_current ? cycle_rows - 1 : -1);
    diagrams_->show_trace(trace, reveal_);
    // Emptied as well as hidden, so that no text of the window holds a later answer;
    // once empty it waits for the end.
    const bool comparison_was_shown = !comparison_->isHidden();
    comparison_->setVisible(complete);
    // Each step's and cycle's error is an answer too: shown with the comparison.
    resolution_->setVisible(complete);
    if (complete) resolution_->show_trace(trace);
    if (complete || comparison_was_shown) comparison_->show_trace(trace, shown, -1);

    sar_->result_label()->setVisible(complete);
    delta_sigma_->result_label()->setVisible(complete);
    // The notes and the stream from reset tell the last bit and the stream: they wait for the end too.
    for (ResultSection* section : {sar_, delta_sigma_}) section->note_label()->setVisible(complete);
    reset_stream_box_->setVisible(complete);
    reset_stream_->setVisible(complete && reset_stream_box_->isChecked());
    if (!complete) {
        for (ResultSection* section : {sar_, delta_sigma_, comparison_}) {
            section->result_label()->set_text({});
            section->note_label()->set_text({});
        }
        reset_stream_->set_text({});
        return;
    }
    sar_->result_label()->set_text(message_text(explain::final_code_line(trace)));
    sar_->note_label()->set_text(message_text(explain::last_step_note(trace)));
    delta_sigma_->result_label()->set_text(message_text(explain::bit_stream_line(trace)));
    delta_sigma_->note_label()->set_text(message_text(explain::first_feedback_note(trace)));
    reset_stream_->set_text(reset_stream_box_->isChecked() ? message_text(explain::reset_stream_line(trace))
                                                           : QString());
    comparison_->result_label()->set_text(message_text(explain::comparison_line(trace)));
}

}  // namespace explain::qt
