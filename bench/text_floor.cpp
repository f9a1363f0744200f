// SPDX-License-Identifier: GPL-3.0-or-later
// The text floor: the seven lines of the 0.7 report as fixed texts through
// std::cout, from a plain C++ program with no toolkit, so only the report's own
// work and the command line differ.

#include <iostream>

int main() {
    std::cout << " A-D変換値(ﾋﾞｯﾄｽﾄﾘｰﾑ) = \n"
                 "111111011101101101101110110110........\n"
                 " Step1 = 10000000   Step2 = 11000000\n"
                 " Step3 = 10100000   Step4 = 10110000\n"
                 " Step5 = 10111000   Step6 = 10110100\n"
                 " Step7 = 10110010   Step8 = 10110011\n"
                 " A-D変換値 = 10110011\n";
    return 0;
}
