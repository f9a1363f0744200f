// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QWidget>
#include <array>
#include <optional>

#include "forms/qt/window_zoom.h"
#include "oversampling/signal_analysis.h"
#include "oversampling/signal_sentences.h"
#include "plot_export.h"
#include "signal_plots.h"

class QChartView;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QScrollBar;
class QSpinBox;
class QSplitter;

namespace oversampling {

// 信号: a delta-sigma modulator of order 1 or 2 on an input that moves, beside a
// successive-approximation converter on the same input. Every change of a setting
// runs the modulators and the spectra again and redraws at once. Five plots: the
// input and the bits turned back into it, the integrators and the bits (a window of
// cycles moved by a scroll bar), the spectrum with the ideal noise transfer and the
// signal band, the in-band SQNR against the oversampling ratio, and against the
// amplitude. An idle tone (a
// stream that repeats), a stream stuck at one bit and an overload are said in words.
//
// The window fits any screen: it opens within the screen's free area, its settings
// and its plots each scroll in their own part of a splitter. The zoom (100 % to
// 300 %, the standard zoom keys and Ctrl+0, or its box) scales the fonts and plots.
class SignalWindow : public QWidget {
    Q_OBJECT

public:
    explicit SignalWindow(const SignalChoice& choice = {}, QWidget* parent = nullptr);
    ~SignalWindow() override;

    SignalChoice choice() const;
    // Settings outside the boxes' ranges are brought into them.
    void set_choice(const SignalChoice& choice);
    const SignalAnalysis& analysis() const { return analyser_.current(); }
    CycleWindow cycle_window() const;
    void set_cycle_window(int first, int count);

    void set_zoom(int percent);
    int zoom() const;
    static constexpr int kLeastZoom = forms::kLeastZoom;
    static constexpr int kMostZoom = forms::kMostZoom;
    static constexpr int kZoomStep = forms::kZoomStep;
    // The user's settings keep the zoom under this key (forms::remember_zoom), apart
    // from 解説's own: the projector's plots and 解説's text are zoomed for different reasons.
    static constexpr const char* kZoomKey = "signal/zoom";
    QSpinBox* zoom_box() const { return zoom_; }
    // 授業用表示 (forms/qt/classroom_display.h), kept under kClassroomKey.
    static constexpr const char* kClassroomKey = "signal/classroom";
    QCheckBox* classroom_box() const { return classroom_; }
    // Under 授業用表示 on a screen too small for every plot: which one is shown.
    QComboBox* plot_choice_box() const { return plot_choice_; }

    static constexpr std::array<PlotKind, 5> kPlots{PlotKind::waveforms, PlotKind::modulator,
                                                    PlotKind::spectrum, PlotKind::sqnr, PlotKind::amplitude};
    QChartView* plot_view(PlotKind kind) const { return views_[static_cast<std::size_t>(kind)]; }
    // The plot's numbers as its Save writes them (CSV) and its Copy copies them (tabs).
    std::string plot_table(PlotKind kind, char separator = ',') const;
    // Writes the plot in the format. The system's reason when it could not.
    std::optional<QString> export_plot(PlotKind kind, PlotFormat format, const QString& path) const;
    // A button's save once its file is chosen: the format the button names, its suffix
    // added to a name that has none, and a sentence saying where it went or why not.
    void save_plot_as(PlotKind kind, PlotFormat format, const QString& path);
    // The sentence with the order and the in-band SQNR, and the one about the stream's
    // pattern and the ideal curve; the converter's clocks and the textbook line's model
    // have a sentence each of their own.
    QLabel* result_label() const { return result_; }
    QLabel* stream_label() const { return stream_; }
    QLabel* clocks_label() const { return clocks_; }
    QLabel* model_label() const { return model_; }
    QLabel* save_status_label() const { return save_status_; }
    QSpinBox* order_box() const { return order_; }
    QComboBox* cycles_box() const { return cycles_; }
    QSpinBox* periods_box() const { return periods_; }
    QSpinBox* average_length_box() const { return average_length_; }
    QSpinBox* sinc2_length_box() const { return sinc2_length_; }

signals:
    void zoomChanged(int percent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The parts of the window, in the order it is made: the order of the focus chain.
    void set_up_controls();
    QGroupBox* make_input_box();
    QGroupBox* make_converter_box();
    QGroupBox* make_view_box();
    QWidget* make_sentences();
    QWidget* make_head(QGroupBox* input_box, QGroupBox* converter_box, QGroupBox* view_box, QWidget* words);
    QWidget* make_plots();
    void lay_out_parts(QWidget* head, QWidget* body);
    void connect_controls();

    void analyse();
    void redraw();
    // The plots of a part of the analysis, with their texts for a screen reader.
    void draw(AnalysisPart part);
    void draw_plot(PlotKind kind);
    void say_results();
    void apply_zoom();
    void choose_plots();
    void show_opening_cycles();
    void fit_frequency_label();
    void open_within_screen();
    void split_parts();
    QGroupBox* plot_box(PlotKind kind);
    void save_plot(PlotKind kind, bool table);
    // The periods and the filters' lengths wanted, as the cycles bound them.
    std::array<LimitedSetting, 3> limited_settings(int cycles) const;
    // The periods and the filters' lengths as used, in boxes that allow no more.
    void show_used_values(int cycles);

    QComboBox* shape_;
    QDoubleSpinBox* amplitude_;
    QDoubleSpinBox* offset_;
    QSpinBox* periods_;
    QComboBox* cycles_;
    QSpinBox* order_;
    QComboBox* osr_;
    QSpinBox* average_length_;
    QSpinBox* sinc2_length_;
    QSpinBox* sar_bits_;
    QSpinBox* zoom_;
    QCheckBox* classroom_;
    QComboBox* plot_choice_;
    QSpinBox* shown_cycles_;
    QScrollBar* first_cycle_;
    QLabel* result_;
    QLabel* clocks_;
    QLabel* model_;
    QLabel* stream_;
    QLabel* frequency_;
    QLabel* save_status_;
    QSplitter* parts_;
    QFont unzoomed_font_;
    std::array<QChartView*, 5> views_{};
    SignalAnalyser analyser_;
    // The values last typed or given: the boxes show them as far as the cycles allow.
    int wanted_periods_ = 1;
    int wanted_average_length_ = 1;
    int wanted_sinc2_length_ = 1;
    bool filling_ = false;
    bool parts_sized_ = false;  // from the opening size on, a zoom splits the parts again
    QSize spectrum_size_;       // the spectrum's area's size it was last drawn for
};

}  // namespace oversampling
