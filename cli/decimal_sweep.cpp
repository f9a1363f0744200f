#include "decimal_sweep.h"

#include <algorithm>

namespace cli {

namespace {

// Enough digits to add and multiply within 128 bits: 10^36 < 2^127 / 100.
constexpr int kMaxDigits = 36;

// A plain decimal number as its digits without the point, and where the point was.
struct DecimalText {
    bool negative = false;
    std::string digits;
    int scale = 0;  // digits after the point
};

DecimalText read_decimal(const std::string& text) {
    DecimalText number;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number.negative = text[i++] == '-';
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            number.digits += c;
            number.scale += point ? 1 : 0;
        } else {
            break;
        }
    }
    if (i != text.size() || number.digits.empty()) {
        throw std::invalid_argument("--sweep: \"" + text + "\" is no plain decimal number");
    }
    number.digits.erase(0, std::min(number.digits.find_first_not_of('0'), number.digits.size()));
    if (number.digits.size() > kMaxDigits || number.scale > kMaxDigits) {
        throw std::invalid_argument("--sweep: \"" + text + "\" has more than 36 digits");
    }
    return number;
}

__int128 power_of_ten(int exponent) {
    __int128 power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

__int128 in_units(const DecimalText& number, int scale, const std::string& text) {
    __int128 units = 0;
    for (char digit : number.digits) units = units * 10 + (digit - '0');
    if (number.digits.size() + static_cast<std::size_t>(scale - number.scale) > kMaxDigits) {
        throw std::invalid_argument("--sweep: \"" + text +
                                    "\" has more than 36 digits at this step's precision");
    }
    units *= power_of_ten(scale - number.scale);
    return number.negative ? -units : units;
}

std::string units_text(__int128 units, int scale, bool keep_zeros) {
    const bool negative = units < 0;
    unsigned __int128 magnitude = negative ? -static_cast<unsigned __int128>(units) : units;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    if (static_cast<int>(digits.size()) <= scale) {
        digits.insert(0, static_cast<std::size_t>(scale + 1) - digits.size(), '0');
    }
    if (scale > 0) {
        digits.insert(digits.size() - static_cast<std::size_t>(scale), 1, '.');
        if (!keep_zeros) {
            digits.erase(digits.find_last_not_of('0') + 1);
            if (digits.back() == '.') digits.pop_back();
        }
    }
    return negative ? "-" + digits : digits;
}

}  // namespace

DecimalSweep::DecimalSweep(const std::string& from, const std::string& to, const std::string& step) {
    const DecimalText first = read_decimal(from), last = read_decimal(to), stride = read_decimal(step);
    scale_ = std::max({first.scale, last.scale, stride.scale});
    from_ = in_units(first, scale_, from);
    to_ = in_units(last, scale_, to);
    step_ = in_units(stride, scale_, step);
    if (step_ == 0) throw std::invalid_argument("--sweep: STEP must not be 0");
    const __int128 span = to_ - from_;
    if ((span > 0 && step_ < 0) || (span < 0 && step_ > 0)) {
        throw std::invalid_argument("--sweep: STEP " + step + " leads away from " + to);
    }
    const __int128 rows = span / step_ + 1;
    if (rows > static_cast<__int128>(kMaxRows)) {
        throw std::invalid_argument("--sweep: more than 10000000 rows from " + from + " to " + to + " by " +
                                    step);
    }
    rows_ = static_cast<std::uint64_t>(rows);
}

std::string DecimalSweep::row_text(std::uint64_t row) const {
    return units_text(from_ + static_cast<__int128>(row) * step_, scale_, false);
}

std::size_t DecimalSweep::widest_text() const {
    return std::max(units_text(from_, scale_, true).size(), units_text(to_, scale_, true).size());
}

}  // namespace cli
