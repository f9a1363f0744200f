// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include <QMessageBox>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "form1_settings.h"
#include "forms/number_text.h"
#include "forms/qt/measuring_surface.h"
#include "forms/qt/refusal_text.h"
#include "forms/qt/twips.h"
#include "window/icons/kelvasto_16.xpm"
#include "window/icons/kelvasto_32.xpm"
#include "window/icons/kelvasto_32_mono.xpm"

namespace window {

namespace {

// Room kept right of the widest report line when the window has to grow.
constexpr double kRightMarginTwips = 60.0;

QIcon form1_icon() {
    QIcon icon;
    icon.addPixmap(QPixmap(kelvasto_32_mono_xpm));
    icon.addPixmap(QPixmap(kelvasto_32_xpm));
    icon.addPixmap(QPixmap(kelvasto_16_xpm));
    return icon;
}

}  // namespace

Form1::Form1(QWidget* parent)
    : FormWidget(form1_settings(), parent),
      text1_(control<QLineEdit>(QStringLiteral("Text1"))),
      command1_(control<QPushButton>(QStringLiteral("Command1"), 0)) {
    setWindowIcon(form1_icon());
    fit_width_to_report();
    connect(Command1(0), &QPushButton::clicked, this, [this] { Command1_Click(0); });
    Load();
}

QPushButton* Form1::Command1(int index) const { return index == 0 ? command1_ : nullptr; }

void Form1::Load() { Text1()->setText(QString::fromStdString(forms::number_text(0.3))); }

void Form1::Command1_Click(std::int16_t) {
    if (const auto error = run_report()) show_input_error(*error);
}

std::optional<engine::InputError> Form1::run_report() {
    try {
        engine::run_conversion_report(*this, Text1()->text().toStdString());
    } catch (const engine::InputError& error) {
        return error;
    }
    return std::nullopt;
}

// In the Japanese faces Linux ships, the report lines are wider than the stored
// width, which would cut off the result; the window then opens wide enough.
void Form1::fit_width_to_report() {
    forms::MeasuringSurface measure(font(), *this);
    engine::run_conversion_report(measure, engine::kDefaultInputText);
    const double needed = forms::twips_to_pixels(measure.widest_line() + kRightMarginTwips, *this);
    resize(std::max(width(), static_cast<int>(std::ceil(needed))), height());
}

void Form1::show_input_error(const engine::InputError& error) {
    // Not modal in the blocking sense: the press ends here and the box waits on its own.
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                forms::refusal_message(error.text(), error.refusal()), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace window
