// Counts calls of operator new, which the benchmark program replaces.
#pragma once

#include <cstddef>

namespace tidelark {

std::size_t allocationsOnThisThread();

} // namespace tidelark
