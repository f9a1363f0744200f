// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

#include "engine/function_ref.h"

namespace parallel {

// Does work(first, count) over the items 0 to count - 1 in a few parts at once, each
// part but the last a whole number of `step` items long, the first part on the
// calling thread. For records whose items are made independently, where the parts
// together make what one pass makes.
void work_in_parts(std::size_t count, std::size_t step,
                   engine::FunctionRef<void(std::size_t first, std::size_t count)> work);

}  // namespace parallel
