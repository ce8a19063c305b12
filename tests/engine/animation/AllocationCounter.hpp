// Counts heap allocations made through operator new while armed, for the tests that hold the
// animation's steady frames to zero allocations.
#pragma once

namespace animtest {

void StartCountingAllocations();
// The number of allocations since the start; counting stops.
[[nodiscard]] long StopCountingAllocations();

}  // namespace animtest
