// Counts every heap allocation of the process through a global operator new hook, so a
// benchmark can show that a steady frame allocates nothing.
#pragma once

#include <cstddef>

namespace bench {

[[nodiscard]] std::size_t AllocationCount();

}  // namespace bench
