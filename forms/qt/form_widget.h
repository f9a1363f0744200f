// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QScreen>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <vector>

#include "forms/form_settings.h"
#include "forms/printed_lines.h"
#include "forms/printing_surface.h"
#include "printed_form.h"

namespace forms {

// A form: a top-level window whose own surface takes printed text, with its
// controls built from a settings table. Every printed item is kept as a run and
// painted from that list; painting only reads it. An item printed while persistent
// drawing is off stays until the next clear or the next item printed with
// persistent drawing on, which starts the kept picture afresh without it.
class FormWidget : public PrintedForm, public PrintingSurface {
public:
    explicit FormWidget(const FormSettings& settings, QWidget* parent = nullptr);

    // Printed runs that a repaint draws.
    std::size_t kept_run_count() const { return runs_.size(); }
    std::vector<PrintedRun> printed_runs() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void follow_zoom(int old_percent) override;

    float line_height() const override;
    float draw_text(float x, float y, Rgb colour, std::string_view text) override;
    void erase() override;

private:
    struct Run {
        QPointF twips;  // top-left corner of the line
        QColor colour;
        QString text;
        bool persistent;
    };

    // The font measurements printing needs, kept until the font or the screen changes:
    // a press prints the same few texts every time, and measuring one means shaping it.
    struct PrintMetrics {
        double twips_per_pixel;
        QFontMetricsF font;
        QHash<QString, double> advances;  // logical pixels
    };
    PrintMetrics& print_metrics() const;

    void build_controls();
    // Every control's place and font, and the form's font, from the settings at the zoom.
    void lay_out_at_zoom();
    QFont zoomed_font(const FontSetting& setting) const;
    int zoomed_pixels(int twips) const;
    QSize size_at_zoom() const;
    // Widens the form, if need be, to show a printed line ending at right_edge pixels.
    void keep_in_sight(double right_edge);
    void resize_for_zoom(QSize size);
    void drop_transient_runs();
    // The twips per pixel follow the screen the window is on and its dpi.
    void watch_screen();
    void follow_screen(QScreen* screen);
    void forget_print_metrics();

    const FormSettings settings_;
    std::vector<QWidget*> controls_;  // in the order of settings_.controls
    // The window's size at 100 %, in pixels, from the first zoom on.
    QSizeF unzoomed_size_;
    QSize zoom_size_;  // the size the zoom last gave the window
    std::vector<Run> runs_;
    mutable std::optional<PrintMetrics> print_metrics_;
    QPointer<QWindow> watched_window_;
    QMetaObject::Connection dpi_watch_;
};

}  // namespace forms
