// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_widget.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <limits>

#include "enter_presses_button.h"
#include "form_services.h"
#include "japanese_fonts.h"
#include "twips.h"

namespace forms {

namespace {

// Builds a window from a settings table and keeps the text printed on its surface as a list of
// runs, which every repaint replays. The constructor sets font and geometry, then creates the
// controls, then installs the services. Positions come in twips and are kept so; draw_text and
// paintEvent share one lazily built cache of font measurements and scale. A font change, a new
// screen or a new dpi empties that cache, and the next call that needs it measures again.
QWidget* create_control(const ControlSettings& settings, QWidget* form, QObject* enter_filter) {
    const QString caption = QString::fromStdString(settings.caption);
    switch (settings.kind) {
        case ControlKind::text_box: {
            auto* box = new QLineEdit(caption, form);
            // A pasted or dropped text is never cut: one too long is refused whole when it is read.
            box->setMaxLength(std::numeric_limits<int>::max());
            return box;
        }
        case ControlKind::push_button: {
            auto* button = new QPushButton(caption, form);
            button->installEventFilter(enter_filter);
            return button;
        }
        case ControlKind::label: {
            auto* label = new QLabel(caption, form);
            // Transparent, so the form's surface shows around the text; never focused.
            label->setAutoFillBackground(false);
            label->setFocusPolicy(Qt::NoFocus);
            return label;
        }
    }
    // A new kind needs its own case above, as build_controls uses the returned widget at once.
    return nullptr;
}

}  // namespace

FormWidget::FormWidget(const FormSettings& settings, QWidget* parent) : PrintedForm(parent) {
    setObjectName(QString::fromStdString(settings.name));
    setWindowTitle(QString::fromStdString(settings.caption));
    setFont(font_from_setting(settings.font));
    setAutoFillBackground(true);
    move(twips_to_whole_pixels(settings.left, *this), twips_to_whole_pixels(settings.top, *this));
    resize(twips_to_whole_pixels(settings.width, *this), twips_to_whole_pixels(settings.height, *this));
    build_controls(settings);
    // Last, so that the controls already exist when the services are installed.
    install_form_services(*this, settings);
}

void FormWidget::build_controls(const FormSettings& settings) {
    std::vector<std::pair<int, QWidget*>> focus_order;
    auto* enter_filter = new EnterPressesButton(this);
    for (const ControlSettings& entry : settings.controls) {
        QWidget* widget = create_control(entry, this, enter_filter);
        widget->setObjectName(QString::fromStdString(entry.name));
        // Set only for control array elements: PrintedForm::control, called without an index,
        // accepts only controls that lack this property.
        if (entry.index) widget->setProperty(kIndexProperty, *entry.index);
        QFont font = font_from_setting(entry.font ? *entry.font : form_font_setting(kControlDefaultPoints));
        widget->setFont(font);
        widget->setGeometry(twips_to_whole_pixels(entry.left, *this), twips_to_whole_pixels(entry.top, *this),
                            twips_to_whole_pixels(entry.width, *this),
                            twips_to_whole_pixels(entry.height, *this));
        // Labels refuse focus, so they stay out of the tab chain whatever their tab index.
        if (widget->focusPolicy() != Qt::NoFocus) focus_order.emplace_back(entry.tab_index, widget);
    }
    // Stable, so controls with equal tab indices keep their order in the settings table.
    std::stable_sort(focus_order.begin(), focus_order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each call links one pair, so the pairs must run front to back: indices 2, 0, 1 sort to 0, 1,
    // 2 and are linked 0 to 1, then 1 to 2.
    for (std::size_t i = 1; i < focus_order.size(); ++i) {
        setTabOrder(focus_order[i - 1].second, focus_order[i].second);
    }
    // The control with the lowest tab index has the focus when the form first shows.
    if (!focus_order.empty()) focus_order.front().second->setFocus(Qt::OtherFocusReason);
}

bool FormWidget::event(QEvent* event) {
    if (event->type() == QEvent::FontChange) print_metrics_.reset();
    // The native window, and with it the screen, exists from the first show on.
    if (event->type() == QEvent::Show) watch_screen();
    return QWidget::event(event);
}

void FormWidget::watch_screen() {
    QWindow* const handle = window()->windowHandle();
    // A form shown again with the same native window stops here, so screenChanged is connected
    // once per window. The QPointer turns null when that window is destroyed, so its successor is
    // watched afresh.
    if (handle == nullptr || handle == watched_window_) return;
    watched_window_ = handle;
    connect(handle, &QWindow::screenChanged, this, &FormWidget::follow_screen);
    follow_screen(handle->screen());
}

// Moves the dpi watch to the new screen; without the disconnect, a screen the window has left
// would still clear the cache. On the first call there is no connection yet and the disconnect
// does nothing.
void FormWidget::follow_screen(QScreen* screen) {
    forget_print_metrics();
    disconnect(dpi_watch_);
    if (screen != nullptr)
        dpi_watch_ =
            connect(screen, &QScreen::logicalDotsPerInchChanged, this, &FormWidget::forget_print_metrics);
}

void FormWidget::forget_print_metrics() {
    // The runs need no conversion, as they are stored in twips; the repaint places them at the new
    // scale.
    print_metrics_.reset();
    update();
}

// Const because line_height needs it too, hence the mutable cache. Scale, font and text widths are
// dropped together, since the widths hold only for that font and screen. The reference is valid
// until the next reset.
FormWidget::PrintMetrics& FormWidget::print_metrics() const {
    if (!print_metrics_)
        print_metrics_.emplace(PrintMetrics{pixels_to_twips(1.0, *this), QFontMetricsF(font(), this), {}});
    return *print_metrics_;
}

float FormWidget::line_height() const {
    const PrintMetrics& metrics = print_metrics();
    return static_cast<float>(metrics.font.height() * metrics.twips_per_pixel);
}

// Returns the width in twips, though it is measured in pixels: at 15 twips per pixel, a text 20
// pixels wide gives 300.
float FormWidget::draw_text(float x, float y, Rgb colour, std::string_view text) {
    PrintMetrics& metrics = print_metrics();
    QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    auto advance = metrics.advances.constFind(qtext);
    if (advance == metrics.advances.constEnd()) {
        advance = metrics.advances.insert(qtext, metrics.font.horizontalAdvance(qtext));
    }
    const double width = *advance;
    // What was printed without persistent drawing is not part of the kept picture.
    if (persistent_drawing()) drop_transient_runs();
    // The flag is fixed at the time of printing. Two transient runs in a row both stay; a
    // persistent one after them leaves only itself and earlier persistent runs.
    runs_.push_back({QPointF(x, y), QColor(colour.red, colour.green, colour.blue), std::move(qtext),
                     persistent_drawing()});
    update();
    return static_cast<float>(width * metrics.twips_per_pixel);
}

std::vector<PrintedRun> FormWidget::printed_runs() const {
    std::vector<PrintedRun> result;
    result.reserve(runs_.size());
    for (const Run& run : runs_) {
        result.push_back(
            {static_cast<float>(run.twips.x()), static_cast<float>(run.twips.y()),
             Rgb{static_cast<std::uint8_t>(run.colour.red()), static_cast<std::uint8_t>(run.colour.green()),
                 static_cast<std::uint8_t>(run.colour.blue())},
             run.text.toStdString()});
    }
    return result;
}

void FormWidget::erase() {
    runs_.clear();
    update();
}

void FormWidget::drop_transient_runs() {
    // Asks for a repaint only if a run was really removed.
    if (std::erase_if(runs_, [](const Run& run) { return !run.persistent; }) > 0) update();
}

void FormWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const PrintMetrics& metrics = print_metrics();
    const double pixels_per_twip = 1.0 / metrics.twips_per_pixel;
    // drawText takes the baseline, while a run holds the line's top-left corner, so the ascent is
    // added. At 15 twips per pixel and an ascent of 12, a run at (300, 150) is drawn at (20, 22).
    const QPointF baseline(0.0, metrics.font.ascent());
    for (const Run& run : runs_) {
        painter.setPen(run.colour);
        painter.drawText(run.twips * pixels_per_twip + baseline, run.text);
    }
}

}  // namespace forms
