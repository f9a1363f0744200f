// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace parallel {

// The cores this process may run on, at least 1: fewer than the machine has when
// it is pinned to some (taskset, a container's share).
std::size_t usable_cores();

}  // namespace parallel
