// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's copy of 解説's three tables, for the browser edition's test to hold
// the page's copy against: desktop_table_copy LANGUAGE CATALOGUE_FOLDER, then one
// "TEXT<tab>BITS<tab>CYCLES" a line on standard input; for each, every table's
// tab-separated text after a line "== NAME".
#include <QApplication>
#include <iostream>
#include <string>

#include "engine/conversion_trace.h"
#include "explain/qt/table_text.h"
#include "forms/number_text.h"
#include "language/qt/spoken_language.h"

int main(int argc, char** argv) {
    // Speaking a language sets the application's Japanese face too.
    QApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: desktop_table_copy LANGUAGE CATALOGUE_FOLDER < TEXT<tab>BITS<tab>CYCLES lines\n";
        return 2;
    }
    if (!language::speak(argv[1], QString::fromLocal8Bit(argv[2]))) return 1;
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::size_t first = line.find('\t'), second = line.find('\t', first + 1);
        const forms::SingleFromText input = forms::text_to_single(line.substr(0, first));
        if (!input.ok || second == std::string::npos) return 1;
        const engine::ConverterSettings settings{std::stoi(line.substr(first + 1, second - first - 1)),
                                                 std::stoi(line.substr(second + 1))};
        const engine::ConversionTrace trace = engine::trace_conversion(input.value, settings);
        std::cout << "== sar\n" << explain::qt::tsv_text(explain::qt::sar_table(trace)).toStdString();
        std::cout << "== delta_sigma\n"
                  << explain::qt::tsv_text(explain::qt::delta_sigma_table(trace)).toStdString();
        std::cout << "== comparison\n"
                  << explain::qt::tsv_text(explain::qt::comparison_table(trace)).toStdString();
    }
    return 0;
}
