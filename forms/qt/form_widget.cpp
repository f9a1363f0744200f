// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_widget.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <limits>

#include "enter_presses_button.h"
#include "form_services.h"
#include "japanese_fonts.h"
#include "twips.h"
#include "window_zoom.h"

namespace forms {

namespace {

// Room kept right of the widest printed line when a zoomed form widens for it.
constexpr double kRightRoomTwips = 60.0;

// The form becomes the parent and so the owner of the widget. For a text box the caption is its
// first content. The Enter filter goes on push buttons only.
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
    return nullptr;
}

}  // namespace

// The order matters: lay_out_at_zoom needs the controls that build_controls makes, and the
// services come last because they search the form for its text boxes and caption labels.
FormWidget::FormWidget(const FormSettings& settings, QWidget* parent)
    : PrintedForm(parent), settings_(settings) {
    setObjectName(QString::fromStdString(settings.name));
    setWindowTitle(QString::fromStdString(settings.caption));
    setFont(zoomed_font(settings.font));
    setAutoFillBackground(true);
    move(twips_to_whole_pixels(settings.left, *this), twips_to_whole_pixels(settings.top, *this));
    resize(twips_to_whole_pixels(settings.width, *this), twips_to_whole_pixels(settings.height, *this));
    build_controls();
    lay_out_at_zoom();
    install_form_services(*this, settings);
}

void FormWidget::build_controls() {
    std::vector<std::pair<int, QWidget*>> focus_order;
    auto* enter_filter = new EnterPressesButton(this);
    for (const ControlSettings& entry : settings_.controls) {
        QWidget* widget = create_control(entry, this, enter_filter);
        widget->setObjectName(QString::fromStdString(entry.name));
        if (entry.index) widget->setProperty(kIndexProperty, *entry.index);
        // Exactly one widget for each settings entry, in the same order: lay_out_at_zoom pairs the
        // two lists by position.
        controls_.push_back(widget);
        if (widget->focusPolicy() != Qt::NoFocus) focus_order.emplace_back(entry.tab_index, widget);
    }
    // Stable, so controls with equal tab indexes keep the order of the settings.
    std::stable_sort(focus_order.begin(), focus_order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < focus_order.size(); ++i) {
        setTabOrder(focus_order[i - 1].second, focus_order[i].second);
    }
    // The control with the lowest tab index has the focus when the form first shows.
    if (!focus_order.empty()) focus_order.front().second->setFocus(Qt::OtherFocusReason);
}

// Starts from the setting's own points, not the current font, so repeated zooming adds no error: 9
// points at 150 % are 13.5.
QFont FormWidget::zoomed_font(const FontSetting& setting) const {
    QFont font = font_from_setting(setting);
    font.setPointSizeF(setting.points * zoom() / 100.0);
    return font;
}

// At 1/15 pixel per twip, 1000 twips are 66.67 pixels, rounded to 67.
int FormWidget::zoomed_pixels(int twips) const {
    return static_cast<int>(std::lround(twips * pixels_per_twip()));
}

// Places each control from its settings in twips, never from its present geometry, so rounding
// does not build up from one zoom to the next.
void FormWidget::lay_out_at_zoom() {
    setFont(zoomed_font(settings_.font));
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const ControlSettings& entry = settings_.controls[i];
        // A control without a font setting gets the default control font at the zoom, not the
        // form's own font.
        controls_[i]->setFont(
            zoomed_font(entry.font ? *entry.font : form_font_setting(kControlDefaultPoints)));
        controls_[i]->setGeometry(zoomed_pixels(entry.left), zoomed_pixels(entry.top),
                                  zoomed_pixels(entry.width), zoomed_pixels(entry.height));
    }
}

QSize FormWidget::size_at_zoom() const { return (unzoomed_size_ * (zoom() / 100.0)).toSize(); }

void FormWidget::follow_zoom(int old_percent) {
    // On the first zoom the window still has its size from the old percentage, so this must come
    // before any resize here: 600 pixels at 150 % are kept as 400. From then on resizeEvent keeps
    // the value up to date.
    if (!unzoomed_size_.isValid()) unzoomed_size_ = QSizeF(size()) * (100.0 / old_percent);
    lay_out_at_zoom();
    // The twips per pixel change with the zoom, so the old scale and advances no longer hold.
    forget_print_metrics();
    resize_for_zoom(size_at_zoom());
    if (zoom() == kLeastZoom) return;
    PrintMetrics& metrics = print_metrics();
    for (const Run& run : runs_)
        keep_in_sight(run.twips.x() / metrics.twips_per_pixel + metrics.font.horizontalAdvance(run.text));
}

// Text grows a little more than the twips between the runs as the font grows (its
// advances are whole pixels at every size), so a zoomed form widens to keep its
// printed lines whole, with the room a form keeps right of them.
void FormWidget::keep_in_sight(double right_edge) {
    // Only ever widens. With a right edge at 500.3 and 0.1 pixel per twip, the room is 6 pixels
    // and the width needed is 507.
    const int needed = static_cast<int>(std::ceil(right_edge + kRightRoomTwips * pixels_per_twip()));
    if (needed > width()) resize_for_zoom({needed, height()});
}

void FormWidget::resize_for_zoom(QSize size) {
    // Stored before the resize, because resizeEvent compares against it to tell the zoom's own
    // size from one the user gave.
    zoom_size_ = size;
    resize(size);
}

void FormWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A size the user gave the window is a new size at 100 %; the zoom's own keeps it.
    if (unzoomed_size_.isValid() && event->size() != zoom_size_)
        unzoomed_size_ = QSizeF(event->size()) * (100.0 / zoom());
}

bool FormWidget::event(QEvent* event) {
    // Scale, font and measured advances are held together, so a new font drops them all; the next
    // use measures again.
    if (event->type() == QEvent::FontChange) print_metrics_.reset();
    // The native window, and with it the screen, exists from the first show on.
    if (event->type() == QEvent::Show) watch_screen();
    return QWidget::event(event);
}

// Runs at each show but connects once for each native window. It asks window() for the handle, as
// the form may be a child inside another window.
void FormWidget::watch_screen() {
    QWindow* const handle = window()->windowHandle();
    if (handle == nullptr || handle == watched_window_) return;
    watched_window_ = handle;
    connect(handle, &QWindow::screenChanged, this, &FormWidget::follow_screen);
    // The signal tells only of later changes, so the present screen is taken up here.
    follow_screen(handle->screen());
}

void FormWidget::follow_screen(QScreen* screen) {
    forget_print_metrics();
    // Lets go of the screen before, so that only the current one's resolution is watched.
    disconnect(dpi_watch_);
    if (screen != nullptr)
        dpi_watch_ =
            connect(screen, &QScreen::logicalDotsPerInchChanged, this, &FormWidget::forget_print_metrics);
}

void FormWidget::forget_print_metrics() {
    print_metrics_.reset();
    update();
}

// Made on first use after each reset. The reference is good only until the next reset, so do not
// hold it across a change of font, screen or zoom.
FormWidget::PrintMetrics& FormWidget::print_metrics() const {
    if (!print_metrics_)
        print_metrics_.emplace(PrintMetrics{1.0 / pixels_per_twip(), QFontMetricsF(font(), this), {}});
    return *print_metrics_;
}

float FormWidget::line_height() const {
    const PrintMetrics& metrics = print_metrics();
    return static_cast<float>(metrics.font.height() * metrics.twips_per_pixel);
}

// Takes the top left corner in twips and returns the width in twips, so a caller can place the
// next text after this one.
float FormWidget::draw_text(float x, float y, Rgb colour, std::string_view text) {
    PrintMetrics& metrics = print_metrics();
    QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Each distinct text is measured once for a given font and scale; the cache is part of the
    // metrics and goes with them.
    auto advance = metrics.advances.constFind(qtext);
    if (advance == metrics.advances.constEnd()) {
        advance = metrics.advances.insert(qtext, metrics.font.horizontalAdvance(qtext));
    }
    const double width = *advance;
    // What was printed without persistent drawing is not part of the kept picture.
    if (persistent_drawing()) drop_transient_runs();
    // Kept in twips rather than pixels, so paintEvent can draw the same run at another zoom or
    // resolution. The text is moved away here, so it must not be used below.
    runs_.push_back({QPointF(x, y), QColor(colour.red, colour.green, colour.blue), std::move(qtext),
                     persistent_drawing()});
    // The width is already in zoomed pixels; only x needs converting.
    if (zoom() != kLeastZoom) keep_in_sight(x / metrics.twips_per_pixel + width);
    update();
    return static_cast<float>(width * metrics.twips_per_pixel);
}

// Runs come in the order they were printed, not sorted into lines; positions stay in twips and the
// text becomes UTF-8.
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
    if (std::erase_if(runs_, [](const Run& run) { return !run.persistent; }) > 0) update();
}

// Replays the kept runs in printing order, so a later one lies over an earlier one at the same
// place.
void FormWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const PrintMetrics& metrics = print_metrics();
    const double pixels_per_twip = 1.0 / metrics.twips_per_pixel;
    // A run's y is the top of its text, while drawText takes the baseline, so the ascent is added;
    // without it the text would stand too high.
    const QPointF baseline(0.0, metrics.font.ascent());
    for (const Run& run : runs_) {
        painter.setPen(run.colour);
        painter.drawText(run.twips * pixels_per_twip + baseline, run.text);
    }
}

}  // namespace forms
