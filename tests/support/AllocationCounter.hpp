// Counts heap allocations made through operator new while armed, for the tests that hold steady
// frames and warmed-up pools to zero allocations.
#pragma once

namespace testsupport {

void StartCountingAllocations();
// The number of allocations since the start; counting stops.
[[nodiscard]] long StopCountingAllocations();

}  // namespace testsupport
