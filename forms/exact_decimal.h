#pragma once

#include <string>

namespace forms {

// Every digit of the value a single-precision number holds, in plain decimal
// notation, with no exponent and no trailing zeros: 0.3f gives
// "0.300000011920928955078125". Infinities and NaN have no digits and are named.
std::string exact_decimal(float value);

// The bits of a single-precision number as eight lower-case hex digits after "0x".
std::string single_bits_hex(float value);

}  // namespace forms
