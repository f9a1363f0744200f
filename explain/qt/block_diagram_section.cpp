// SPDX-License-Identifier: GPL-3.0-or-later
#include "block_diagram_section.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace explain::qt {

namespace {

using explain::DiagramHiding;

// Steps or cycles a second that 再生 offers.
constexpr int kSpeeds[] = {1, 2, 5, 10, 30};
constexpr int kFirstSpeed = 1;  // index of 2 a second

}  // namespace

// Turns the counts a lesson has revealed into indices: a count of 3 stands at index 2, the last
// decision shown. Both counts are clamped first, so a reveal made for a longer trace cannot index
// past this one.
DiagramPlace diagram_place(const engine::ConversionTrace& trace, const Reveal& reveal) {
    const int steps = static_cast<int>(trace.steps.size());
    const int cycles = static_cast<int>(trace.cycles.size());
    const int shown_steps = std::clamp(reveal.sar_steps, 0, steps);
    const int shown_cycles = std::clamp(reveal.cycles, 0, cycles);
    const DiagramHiding asked =
        reveal.threshold_hidden ? DiagramHiding::decision_and_threshold : DiagramHiding::decision;
    DiagramPlace place;
    // Before its first decision a loop shows its first one with nothing decided.
    place.sar_step = shown_steps > 0 ? shown_steps - 1 : 0;
    place.sar_hiding = shown_steps > 0 ? DiagramHiding::none : DiagramHiding::decision;
    place.cycle = shown_cycles > 0 ? shown_cycles - 1 : 0;
    place.cycle_hiding = shown_cycles > 0 ? DiagramHiding::none : DiagramHiding::decision;
    if (!reveal.asking) return place;
    // The steps are asked about before the cycles: with 8 steps and 3 shown, index 3 appears with
    // its answer kept back. Only once all steps are shown does the question move to the cycles,
    // and with both exhausted the place stays at the last decisions.
    if (shown_steps < steps) {
        place.sar_step = shown_steps;
        place.sar_hiding = asked;
    } else if (shown_cycles < cycles) {
        place.cycle = shown_cycles;
        // A cycle's question hides the decision alone; threshold_hidden affects only the steps.
        place.cycle_hiding = DiagramHiding::decision;
    }
    return place;
}

BlockDiagramSection::BlockDiagramSection(QWidget* parent)
    : QGroupBox(tr("ブロック図"), parent),
      sar_(new BlockDiagramView(this)),
      delta_sigma_(new BlockDiagramView(this)),
      slider_(new QSlider(Qt::Horizontal, this)),
      play_(new QPushButton(tr("再生"), this)),
      speed_(new QComboBox(this)),
      position_(new QLabel(this)),
      timer_(new QTimer(this)) {
    setAccessibleName(tr("ブロック図"));
    sar_->setAccessibleName(tr("逐次比較型のブロック図"));
    delta_sigma_->setAccessibleName(tr("ΔΣ型のブロック図"));
    slider_->setAccessibleName(tr("ステップとサイクル"));
    play_->setAccessibleName(tr("再生と一時停止"));
    play_->setCheckable(true);
    speed_->setAccessibleName(tr("速さ"));
    for (const int speed : kSpeeds) speed_->addItem(tr("毎秒 %1").arg(speed), speed);
    // Set before the signals are connected below, so choosing the first speed does not call play.
    speed_->setCurrentIndex(kFirstSpeed);

    walk_ = new QHBoxLayout;
    walk_->addWidget(slider_, 1);
    walk_->addWidget(position_);
    walk_->addWidget(play_);
    walk_->addWidget(speed_);
    diagrams_ = new QBoxLayout(QBoxLayout::LeftToRight);
    diagrams_->addWidget(sar_);
    diagrams_->addWidget(delta_sigma_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(walk_);
    layout->addLayout(diagrams_);
    // The least width is minimumSizeHint's, which allows for the diagrams going one under the other.
    layout->setSizeConstraint(QLayout::SetNoConstraint);

    connect(slider_, &QSlider::valueChanged, this, &BlockDiagramSection::follow_slider);
    connect(play_, &QPushButton::toggled, this, &BlockDiagramSection::play);
    connect(speed_, &QComboBox::currentIndexChanged, this, [this] {
        // A running timer keeps its old interval until it is started again, so play(true) restarts
        // it. When idle, the new speed is read at the next start.
        if (timer_->isActive()) play(true);
    });
    connect(timer_, &QTimer::timeout, this, &BlockDiagramSection::tick);
}

void BlockDiagramSection::show_trace(const engine::ConversionTrace& trace,
                                     const std::optional<Reveal>& lesson) {
    // The section keeps its own copy, because slider moves and timer ticks read the trace long
    // after this call returns.
    trace_ = trace;
    in_lesson_ = lesson.has_value();
    for (QWidget* control : {static_cast<QWidget*>(slider_), static_cast<QWidget*>(play_),
                             static_cast<QWidget*>(speed_), static_cast<QWidget*>(position_)})
        control->setVisible(!in_lesson_);
    if (in_lesson_) {
        // Unchecking the button emits toggled, which runs play(false) and stops the timer, so
        // playback cannot go on behind the hidden controls.
        play_->setChecked(false);
        show_place(diagram_place(trace, *lesson));
        return;
    }
    // The slider walks the steps, then the cycles.
    const QSignalBlocker block(slider_);
    // One slider position for each step and then each cycle: 8 steps and 100 cycles give 0 to 107.
    // A new range can move the value, so signals are blocked and the explicit call below draws
    // once, even if the value stays the same.
    slider_->setRange(0, static_cast<int>(trace.steps.size() + trace.cycles.size()) - 1);
    follow_slider();
}

// Side by side where both fit at their smallest, else one under the other, so that
// the section never asks for more width than the window has at a large zoom.
void BlockDiagramSection::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    const int both = sar_->minimumSizeHint().width() + delta_sigma_->minimumSizeHint().width() +
                     diagrams_->spacing() + contentsMargins().left() + contentsMargins().right();
    const auto direction = both <= event->size().width() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // Changed only when the direction differs, so an ordinary resize does not trigger another
    // layout pass.
    if (diagrams_->direction() != direction) diagrams_->setDirection(direction);
}

QSize BlockDiagramSection::minimumSizeHint() const {
    // One under the other, it needs only the wider diagram's width and the walk's.
    const QMargins margins = contentsMargins() + layout()->contentsMargins();
    const int wider = std::max({sar_->minimumSizeHint().width(), delta_sigma_->minimumSizeHint().width(),
                                walk_->minimumSize().width()});
    return {wider + margins.left() + margins.right(), QGroupBox::minimumSizeHint().height()};
}

void BlockDiagramSection::set_digits(CellDigits digits) {
    sar_->set_digits(digits);
    delta_sigma_->set_digits(digits);
}

// Reads trace_ without checking it, so callers must make sure that a trace is set.
void BlockDiagramSection::show_place(const DiagramPlace& place) {
    sar_->show_diagram(explain::sar_diagram(*trace_, place.sar_step, place.sar_hiding));
    delta_sigma_->show_diagram(explain::delta_sigma_diagram(*trace_, place.cycle, place.cycle_hiding));
}

void BlockDiagramSection::follow_slider() {
    // The slider has nothing to show before the first trace, and in a lesson the reveal alone
    // decides the place.
    if (!trace_ || in_lesson_) return;
    const int steps = static_cast<int>(trace_->steps.size());
    const int at = slider_->value();
    DiagramPlace place;
    // While one loop is walked the other rests at its near end: with 8 steps, position 5 shows
    // step 6 beside the first cycle, and position 10 shows the last step beside cycle 3. The
    // hiding stays at its default, none, so decisions are visible.
    place.sar_step = std::min(at, steps - 1);
    place.cycle = std::max(at - steps, 0);
    position_->setText(at < steps ? tr("ステップ %1").arg(at + 1) : tr("サイクル %1").arg(at - steps + 1));
    show_place(place);
}

// Runs when the button is toggled, and again from the speed box while playing.
void BlockDiagramSection::play(bool playing) {
    play_->setText(playing ? tr("一時停止") : tr("再生"));
    if (!playing) {
        timer_->stop();
        return;
    }
    // Playing from the end starts over; otherwise the first tick would stop it at once.
    if (slider_->value() == slider_->maximum()) slider_->setValue(0);
    // The interval is in whole milliseconds: 2 a second gives 500, 30 a second gives 33.
    timer_->start(1000 / speed_->currentData().toInt());
}

void BlockDiagramSection::tick() {
    if (slider_->value() >= slider_->maximum()) {
        // Goes through the button rather than the timer, so that its label and checked state
        // change along with the stop.
        play_->setChecked(false);
        return;
    }
    // Moving the slider emits valueChanged, and follow_slider then redraws both diagrams.
    slider_->setValue(slider_->value() + 1);
}

}  // namespace explain::qt
