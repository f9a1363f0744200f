// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Seventeen signed 16-bit cells, indices 0 to 16. Cells 0 to N-1 hold the N-bit
// successive-approximation code (cell N-1 is the most significant bit); the cells
// above are never used. The delta-sigma modulator later reuses cell 0 as its
// feedback cell.
using BitRegister = std::array<std::int16_t, 17>;

}  // namespace engine
