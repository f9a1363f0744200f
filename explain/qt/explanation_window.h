// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <optional>

#include "block_diagram_section.h"
#include "engine/conversion_trace.h"
#include "engine/converter_settings.h"
#include "forms/qt/window_zoom.h"
#include "resolution_charts.h"
#include "result_section.h"
#include "reveal.h"
#include "wrapped_text.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QSplitter;
class QVBoxLayout;

namespace explain::qt {

// 解説: one conversion taken apart. The input text becomes a single-precision value
// (shown exactly and as its bits); the 逐次比較型 and ΔΣ型 sections give every step
// and cycle as a table beside a plot; 比較 sets both estimates side by side with the
// converter's transfer curve. The window's own bits (1 to 16) and cycles (1 to 4096)
// start at the main window's 8 and 30. Every change of the text or a setting
// updates everything at once; a text that is no number shows why in the window
// and leaves the last good view greyed.
//
// Lessons build on it in two ways:
// - set_reveal(Reveal) shows only the first steps and cycles in tables and plots;
//   the final code, the stream's result line, the 比較 section and the transfer
//   curve's marker stay hidden until the reveal covers every step and cycle.
//   Reveal::current highlights the last shown row of one table and scrolls to it.
//   set_reveal(std::nullopt) shows everything again. A new text or setting keeps
//   the reveal as it is (its counts are cut to the new trace); conversionChanged()
//   tells the lesson so that it can start again.
// - lesson_area() is an empty layout between the input and the sections, for the
//   lesson's own controls.
//
// The window fits any screen: it opens no larger than the screen's free area, and
// its upper part (input, settings, lesson) and the sections each scroll in their own
// part of a splitter rather than ask for more room. 「正確な値」 shows every digit in
// the tables, which otherwise cut long exact values by the lesson's rule. The zoom
// (100 % to 300 %, the standard zoom keys and Ctrl+0, or its box) scales the fonts,
// tables and plots; whoever opens the window for a user remembers it. So too the
// 「言語 / Language」 choice: the window only tells of it (languageChosen).
class ExplanationWindow : public QWidget {
    Q_OBJECT

public:
    explicit ExplanationWindow(const QString& text = QString::fromLatin1(engine::kDefaultInputText),
                               engine::ConverterSettings settings = {}, QWidget* parent = nullptr);

    QString input_text() const;
    engine::ConverterSettings settings() const;
    // The last conversion of a good text; empty only if the first text was no number.
    const std::optional<engine::ConversionTrace>& trace() const { return trace_; }
    // True while the text in the box is no number and the view is the last good one.
    bool showing_refusal() const;

    void set_input_text(const QString& text);
    // Settings outside their ranges are brought into them by the boxes.
    void set_settings(engine::ConverterSettings settings);

    // 100 to 300; a zoom outside is brought into the range.
    void set_zoom(int percent);
    int zoom() const;
    static constexpr int kLeastZoom = forms::kLeastZoom;
    static constexpr int kMostZoom = forms::kMostZoom;
    static constexpr int kZoomStep = forms::kZoomStep;
    // The user's settings keep the zoom under this key (forms::remember_zoom).
    static constexpr const char* kZoomKey = "explanation/zoom";
    // And 授業用表示 under this one (forms::remember_classroom).
    static constexpr const char* kClassroomKey = "explanation/classroom";

    // The language chosen in the settings: a code of language::spoken_languages(), or
    // empty to follow the desktop's. Setting it tells nobody.
    void set_language_choice(const QString& language);
    QString language_choice() const;
    // Whether the choice is kept for the next run; one that is not is said under it.
    void set_language_kept(bool kept);

    void set_reveal(std::optional<Reveal> reveal);
    const std::optional<Reveal>& reveal() const { return reveal_; }
    QVBoxLayout* lesson_area() const { return lesson_area_; }

    QLineEdit* input_box() const { return input_; }
    WrappedText* exact_value_label() const { return exact_value_; }
    QLabel* bit_pattern_label() const { return bit_pattern_; }
    QLabel* refusal_label() const { return refusal_; }
    QSpinBox* bits_box() const { return bits_; }
    QSpinBox* cycles_box() const { return cycles_; }
    QCheckBox* all_digits_box() const { return all_digits_; }
    // 授業用表示 (forms/qt/classroom_display.h): larger text, wider lines and the
    // tables' numbers as a student reads them, unless every digit is asked for.
    QCheckBox* classroom_box() const { return classroom_; }
    // How the tables, and a lesson's sentences, write their numbers now.
    CellDigits shown_digits() const;
    QSpinBox* zoom_box() const { return zoom_; }
    QComboBox* language_box() const { return language_; }
    QLabel* language_note_label() const { return language_note_; }
    QPushButton* handout_button() const { return handout_button_; }
    QPushButton* worksheet_button() const { return worksheet_button_; }
    QPushButton* signal_button() const { return signal_button_; }
    ResultSection* sar_section() const { return sar_; }
    ResultSection* delta_sigma_section() const { return delta_sigma_; }
    ResultSection* comparison_section() const { return comparison_; }
    // Beside the window's stream, the same modulator's from reset (first feedback 0).
    QCheckBox* reset_stream_box() const { return reset_stream_box_; }
    WrappedText* reset_stream_label() const { return reset_stream_; }
    BlockDiagramSection* block_diagram_section() const { return diagrams_; }
    ResolutionSection* resolution_section() const { return resolution_; }

signals:
    // The teacher asks for a handout or a worksheet of the current text and settings.
    void handoutRequested();
    void worksheetRequested();
    // The teacher asks for the window 信号, the converters on an input that moves.
    void signalRequested();
    // A new trace is shown: the text or a setting changed to something good.
    void conversionChanged();
    void zoomChanged(int percent);
    // 授業用表示 or 正確な値 changed: shown_digits() tells how numbers are written now.
    void digitsChanged();
    // The user chose another language in the settings (empty: the desktop's). The
    // window's texts stay in the language it was made in: whoever opened it makes
    // it again.
    void languageChosen(const QString& language);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The parts of the window, in the order it is made: the order of the focus chain.
    void name_controls();
    QGroupBox* make_input_box();
    QGroupBox* make_settings_box();
    void set_up_sections();
    QVBoxLayout* make_document_buttons();
    QWidget* make_head(QGroupBox* input_box, QGroupBox* settings_box, QVBoxLayout* documents);
    QWidget* make_body();
    void lay_out_parts(QWidget* head, QWidget* body);
    void connect_controls();

    void convert();
    void apply_zoom();
    void apply_digits();
    void open_within_screen();
    void show_refusal(const QString& reason);
    void show_trace();

    QLineEdit* input_;
    WrappedText* exact_value_;
    QLabel* bit_pattern_;
    QLabel* refusal_;
    QSpinBox* bits_;
    QSpinBox* cycles_;
    QCheckBox* all_digits_;
    QCheckBox* classroom_;
    QSpinBox* zoom_;
    QComboBox* language_;
    QLabel* language_note_;
    QFont unzoomed_font_;
    QSplitter* parts_;
    bool parted_ = false;
    QPushButton* signal_button_;
    QPushButton* handout_button_;
    QPushButton* worksheet_button_;
    QVBoxLayout* lesson_area_;
    ResultSection* sar_;
    ResultSection* delta_sigma_;
    ResultSection* comparison_;
    QCheckBox* reset_stream_box_;
    WrappedText* reset_stream_;
    BlockDiagramSection* diagrams_;
    ResolutionSection* resolution_;
    std::optional<engine::ConversionTrace> trace_;
    std::optional<Reveal> reveal_;
};

}  // namespace explain::qt
