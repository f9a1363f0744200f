// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QChart;
class QLogValueAxis;
class QValueAxis;

namespace forms {

// The least of 1, 2 and 5 times a power of ten at or above the step, so that ticks
// fall on round numbers.
double round_step(double step);

// Ticks every step from 0, so at its multiples, labelled with as many decimals as
// the step needs (none for a whole step).
void set_round_ticks(QValueAxis& axis, double step);

// A base-10 logarithmic axis labelled at its decades as powers of ten, 10<sup>−3</sup>,
// which QLogValueAxis cannot write: its own labels are hidden and an axis beside it,
// over the same range in decades and following it, carries them and the title. Call
// it once the axis has its title.
void label_decades(QChart& chart, QLogValueAxis& axis);

}  // namespace forms
