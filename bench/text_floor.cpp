// The text floor: the seven lines of the 0.7 report as fixed texts, from a program
// linked against the same libraries as kelvasto, so only the report's work differs.

#include <cstdio>

int main() {
    std::fputs(
        " A-D変換値(ﾋﾞｯﾄｽﾄﾘｰﾑ) = \n"
        "111111011101101101101110110110........\n"
        " Step1 = 10000000   Step2 = 11000000\n"
        " Step3 = 10100000   Step4 = 10110000\n"
        " Step5 = 10111000   Step6 = 10110100\n"
        " Step7 = 10110010   Step8 = 10110011\n"
        " A-D変換値 = 10110011\n",
        stdout);
    return 0;
}
