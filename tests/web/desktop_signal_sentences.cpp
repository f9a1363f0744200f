// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's 信号 window's sentences, for the browser edition's test to hold the
// page's against: desktop_signal_sentences LANGUAGE CATALOGUE_FOLDER, then one
// "SHAPE AMPLITUDE OFFSET PERIODS CYCLES ORDER OSR BITS AVERAGE SINC2" a line on
// standard input; for each, after a line "==", the result, the stream, the clocks and
// the model sentences, a line each. The periods and the lengths are asked at the most
// cycles and the cycles chosen after, as a user does, so that the cycles may bound them.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/signal_input.h"
#include "language/qt/spoken_language.h"
#include "oversampling/qt/signal_window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: desktop_signal_sentences LANGUAGE CATALOGUE_FOLDER < settings lines\n";
        return 2;
    }
    if (!language::speak(argv[1], QString::fromLocal8Bit(argv[2]))) return 1;
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream fields(line);
        std::string shape;
        oversampling::SignalChoice choice;
        engine::SignalSettings& s = choice.signal;
        int periods = 0, cycles = 0;
        fields >> shape >> s.amplitude >> s.offset >> periods >> cycles >> s.order >> choice.osr >>
            choice.sar_bits >> s.filter_length >> s.sinc2_length;
        const auto named = engine::shape_named(shape);
        if (!fields || !named) return 1;
        s.shape = *named;
        s.cycles = engine::SignalSettings::kMaxCycles;
        s.frequency = static_cast<double>(periods) / s.cycles;
        oversampling::SignalWindow window(choice);
        const int at = window.cycles_box()->findData(cycles);
        if (at < 0) return 1;
        window.cycles_box()->setCurrentIndex(at);
        std::cout << "==\n";
        for (const QLabel* sentence :
             {window.result_label(), window.stream_label(), window.clocks_label(), window.model_label()})
            std::cout << sentence->text().toStdString() << '\n';
    }
    return 0;
}
