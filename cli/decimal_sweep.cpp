// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal_sweep.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "forms/number_text.h"
#include "forms/printable_text.h"
#include "forms/refused_text.h"
#include "forms/text_surface.h"
#include "said.h"

namespace cli {

namespace {

// Exponents beyond this are held at it: far outside every allowed place, and far
// from overflowing the places computed from them.
constexpr std::int64_t kFarthestExponent = 1'000'000'000;

// A number as its digits and the place of its last digit: digits × 10^lowest.
struct DecimalText {
    bool negative = false;
    std::string digits;       // no leading zeros, so empty for zero; trailing zeros as written
    std::int64_t lowest = 0;  // the place of the last digit written, 0 for units

    bool zero() const { return digits.empty(); }
    // For 12.50 the digits are 1250 and lowest is -2, so this gives 1, the tens. A zero has no
    // digits and gets lowest - 1, a place that means nothing, so callers leave zeros out.
    std::int64_t highest() const { return lowest + static_cast<std::int64_t>(digits.size()) - 1; }
};

// Gathers the mantissa's digits without the point, counts those after it, and takes that count off
// the exponent. For -1.50e3 the digits are 150 with 2 decimals and exponent 3, so lowest is 1 and
// the value is -150 × 10^1.
DecimalText read_decimal(const char* name, const std::string& text) {
    const forms::NumberInAscii ascii = forms::number_in_ascii(text);
    if (!ascii.ok) {
        throw std::invalid_argument(said(KELVASTO_TRANSLATABLE("cli::sweep", "--sweep: %1 の %2"),
                                         {name, forms::refused_text(text, ascii.refusal)}));
    }
    // The form is [-]digits[.digits][e[-]digits], checked already.
    DecimalText number;
    std::string_view rest = ascii.text;
    if (rest.front() == '-') {
        number.negative = true;
        rest.remove_prefix(1);
    }
    // Without an e, find gives npos and the mantissa is all of rest, so the size comparison below
    // tells whether an exponent follows.
    const std::string_view mantissa = rest.substr(0, rest.find('e'));
    std::int64_t decimals = 0;
    bool point = false;
    for (const char c : mantissa) {
        if (c == '.') {
            point = true;
        } else {
            number.digits += c;
            decimals += point ? 1 : 0;
        }
    }
    std::int64_t exponent = 0;
    if (mantissa.size() < rest.size()) {
        const std::string_view digits = rest.substr(mantissa.size() + 1);
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        // Past 64 bits: as far outside every allowed place as the farthest exponent.
        if (result.ec != std::errc())
            exponent = digits.front() == '-' ? -kFarthestExponent : kFarthestExponent;
        exponent = std::clamp(exponent, -kFarthestExponent, kFarthestExponent);
    }
    // Dropping leading zeros leaves lowest as it is: 0.05 is gathered as 005 and becomes 5 at
    // place -2. For all zeros the search gives npos, which min turns into the whole length,
    // leaving the empty digits that mean zero.
    number.digits.erase(0, std::min(number.digits.find_first_not_of('0'), number.digits.size()));
    number.lowest = exponent - decimals;
    return number;
}

// The number as a whole count of 10^lowest; its digits down to lowest are at most
// kMaxDigits, checked before.
__int128 in_units(const DecimalText& number, std::int64_t lowest) {
    // The constructor's width check skips the highest place of a zero bound, so 0e1000000000 can
    // get here; without this return the scaling loop below would run a billion times.
    if (number.zero()) return 0;
    __int128 units = 0;
    for (const char digit : number.digits) units = units * 10 + (digit - '0');
    // Fills the places between the number's last digit and the common unit: 1.5 in units of 10^-2
    // is 15, then 150.
    for (std::int64_t place = lowest; place < number.lowest; ++place) units *= 10;
    return number.negative ? -units : units;
}

// Writes units × 10^-scale as a plain decimal. With scale 2, 5 is padded to 005 and becomes 0.05,
// and 150 becomes 1.50, or 1.5 when zeros are not kept. With scale -2, 5 becomes 500.
std::string units_text(__int128 units, int scale, bool keep_zeros) {
    const bool negative = units < 0;
    unsigned __int128 magnitude = negative ? -static_cast<unsigned __int128>(units) : units;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    // Zero is left out here, or it would come out as 000.
    if (scale < 0 && units != 0) digits.append(static_cast<std::size_t>(-scale), '0');
    // Compared as int because scale may be negative, which an unsigned comparison would turn into
    // a huge number.
    if (static_cast<int>(digits.size()) <= scale) {
        digits.insert(0, static_cast<std::size_t>(scale + 1) - digits.size(), '0');
    }
    if (scale > 0) {
        digits.insert(digits.size() - static_cast<std::size_t>(scale), 1, '.');
        if (!keep_zeros) {
            // The point is already in place, so the erasing stops there at the latest and
            // whole-number zeros stay: 100.00 becomes 100. and then 100.
            digits.erase(digits.find_last_not_of('0') + 1);
            if (digits.back() == '.') digits.pop_back();
        }
    }
    return negative ? "-" + digits : digits;
}

std::string quoted(const std::string& text) { return forms::printable_excerpt(text); }

}  // namespace

DecimalSweep::DecimalSweep(const std::string& from, const std::string& to, const std::string& step)
    : first_(from) {
    const DecimalText first = read_decimal("FROM", from), last = read_decimal("TO", to),
                      stride = read_decimal("STEP", step);
    if (stride.zero())
        throw std::invalid_argument(
            said(KELVASTO_TRANSLATABLE("cli::sweep", "--sweep: STEP に 0 は使えません")));
    // STEP is known to be non-zero here, so its highest place is a sound start even when both
    // bounds are zero.
    std::int64_t highest = stride.highest();
    for (const DecimalText* bound : {&first, &last}) {
        if (!bound->zero()) highest = std::max(highest, bound->highest());
    }
    const std::int64_t lowest = std::min({first.lowest, last.lowest, stride.lowest});
    // This has to come before in_units, whose 128-bit products rely on the limit. From 0 to 1 by
    // 0.01 spans places 0 to -2, which is 3 digits.
    if (highest - lowest + 1 > kMaxDigits) {
        throw std::invalid_argument(
            said(KELVASTO_TRANSLATABLE("cli::sweep",
                                       "--sweep: FROM、TO、STEP の 0 でない最上位の桁から、"
                                       "いちばん細かい最下位の桁までが %1 桁を超えています"),
                 {std::to_string(kMaxDigits)}));
    }
    if (highest > kHighestPlace || lowest < kLowestPlace) {
        throw std::invalid_argument(
            said(KELVASTO_TRANSLATABLE(
                     "cli::sweep", "--sweep: FROM、TO、STEP に 10^%1 より上か 10^%2 より下の桁があります"),
                 {std::to_string(kHighestPlace), std::to_string(kLowestPlace)}));
    }
    // After the checks lowest lies within the allowed places, so the cast loses nothing. The scale
    // is negative when all three end above the units: 1e3, 5e3 and 1e3 give scale -3 and the
    // counts 1, 5 and 1.
    scale_ = static_cast<int>(-lowest);
    from_ = in_units(first, lowest);
    to_ = in_units(last, lowest);
    step_ = in_units(stride, lowest);
    const __int128 span = to_ - from_;
    if ((span > 0 && step_ < 0) || (span < 0 && step_ > 0)) {
        throw std::invalid_argument(
            said(KELVASTO_TRANSLATABLE("cli::sweep", "--sweep: STEP %1 では %2 から遠ざかります"),
                 {quoted(step), quoted(to)}));
    }
    // Span and step agree in sign here, so the quotient is never negative and truncates to the
    // last row not past TO: 0 to 1 by 0.3 is 10 / 3 + 1 = 4 rows, ending at 0.9. Equal bounds give
    // one row, whichever way STEP points.
    const __int128 rows = span / step_ + 1;
    if (rows > static_cast<__int128>(kMaxRows)) {
        throw std::invalid_argument(
            said(KELVASTO_TRANSLATABLE("cli::sweep", "--sweep: %2 から %3 まで %4 ずつでは %1 行を超えます"),
                 {std::to_string(kMaxRows), quoted(from), quoted(to), quoted(step)}));
    }
    rows_ = static_cast<std::uint64_t>(rows);
    // The rows run from the first to the last in value, so these two are the
    // largest in magnitude: if they read, every row does.
    for (const std::uint64_t row : {std::uint64_t{0}, rows_ - 1}) {
        const std::string text = row_text(row);
        const forms::SingleFromText number = forms::text_to_single(text);
        if (!number.ok) {
            const std::string refused = forms::refused_text(text, number.refusal);
            throw std::invalid_argument(
                row == 0 ? said(KELVASTO_TRANSLATABLE("cli::sweep", "--sweep: %1 の %2"), {"FROM", refused})
                         : said(KELVASTO_TRANSLATABLE("cli::sweep", "--sweep: 最後の行の %1"), {refused}));
        }
    }
}

// Each row is computed from its index, not from the row before, so rows can be asked for in any
// order. The index is not checked against rows().
std::string DecimalSweep::row_text(std::uint64_t row) const {
    if (row == 0) return first_;
    return units_text(from_ + static_cast<__int128>(row) * step_, scale_, false);
}

// Measures the ends instead of every row. They keep their trailing zeros because a row between
// them may need all the decimals: 0 to 1 by 0.25 has ends of one column, but 0.25 takes four, as
// 0.00 does.
std::size_t DecimalSweep::widest_text() const {
    return std::max({static_cast<std::size_t>(forms::display_columns(first_)),
                     units_text(from_, scale_, true).size(), units_text(to_, scale_, true).size()});
}

}  // namespace cli
