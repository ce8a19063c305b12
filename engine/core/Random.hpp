// The engine's one random generator: seedable, so the same seed gives the same run.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random final {
 public:
  static void Seed(uint64_t seed);
  [[nodiscard]] static uint64_t CurrentSeed();
  // An integer in [a, b); a when b <= a.
  [[nodiscard]] static int Range(int a, int b);
  // A real number in [a, b], both ends possible.
  [[nodiscard]] static float Range(float a, float b);
  // A real number in [0, 1].
  [[nodiscard]] static float Value();

  // Tests put the next draws in a queue; each integer draw takes the front value while any
  // remain (clamped to the draw's range), so a roll can be forced.
  static void QueueInts(std::initializer_list<int> values);
  static void ClearQueue();

 private:
  static std::mt19937_64& Generator();
};

}  // namespace engine
