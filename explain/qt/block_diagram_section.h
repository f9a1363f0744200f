// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <optional>

#include "block_diagram_view.h"
#include "engine/conversion_trace.h"
#include "reveal.h"

class QBoxLayout;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace explain::qt {

// Where each diagram stands for what a lesson shows: the last decision shown, or,
// while the student is asked for the next one, that one with its answer kept back.
struct DiagramPlace {
    int sar_step = 0;  // index into the trace's steps
    explain::DiagramHiding sar_hiding = explain::DiagramHiding::none;
    int cycle = 0;  // index into the trace's cycles
    explain::DiagramHiding cycle_hiding = explain::DiagramHiding::none;
};
DiagramPlace diagram_place(const engine::ConversionTrace& trace, const Reveal& reveal);

// 「ブロック図」: both loops at the current step and cycle. In a lesson they follow
// its 次へ and 戻る; otherwise a slider walks the N steps, then the M cycles, and
// 再生 walks them by itself at the chosen speed.
class BlockDiagramSection : public QGroupBox {
    Q_OBJECT

public:
    explicit BlockDiagramSection(QWidget* parent = nullptr);

    // A lesson's reveal, or nothing outside a lesson.
    void show_trace(const engine::ConversionTrace& trace, const std::optional<Reveal>& lesson);
    void set_digits(CellDigits digits);

    BlockDiagramView* sar_view() const { return sar_; }
    BlockDiagramView* delta_sigma_view() const { return delta_sigma_; }
    QSlider* slider() const { return slider_; }
    QPushButton* play_button() const { return play_; }
    QComboBox* speed_box() const { return speed_; }
    QTimer* timer() const { return timer_; }

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void show_place(const DiagramPlace& place);
    void follow_slider();
    void play(bool playing);
    void tick();

    BlockDiagramView* sar_;
    BlockDiagramView* delta_sigma_;
    QSlider* slider_;
    QPushButton* play_;
    QComboBox* speed_;
    QLabel* position_;
    QTimer* timer_;
    QBoxLayout* walk_;
    QBoxLayout* diagrams_;  // side by side, or one under the other on a narrow window
    std::optional<engine::ConversionTrace> trace_;
    bool in_lesson_ = false;
};

}  // namespace explain::qt
