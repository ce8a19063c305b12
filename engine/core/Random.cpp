/*
 * Draws integers and floats from one shared generator, which is built on first use from the stored
 * seed. An integer draw takes a queued value first and then leaves the generator where it was.
 * Float draws never look at the queue.
 */
#include "engine/core/Random.hpp"

#include <deque>

namespace engine {

namespace {
uint64_t currentSeed = 12345;
std::deque<int>& Queue() {
  static std::deque<int> q;
  return q;
}
}  // namespace

std::mt19937_64& Random::Generator() {
  static std::mt19937_64 gen(currentSeed);
  return gen;
}

void Random::Seed(uint64_t seed) {
  currentSeed = seed;
  Generator().seed(seed);
}

uint64_t Random::CurrentSeed() { return currentSeed; }

int Random::Range(int a, int b) {
  if (b <= a) return a;
  if (!Queue().empty()) {
    int v = Queue().front();
    Queue().pop_front();
    // For a draw in [0, 6), a queued 9 comes out as 5 and a queued -2 as 0.
    return v < a ? a : (v >= b ? b - 1 : v);
  }
  // Drawn by hand, not through std::uniform_int_distribution, so every platform draws alike.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Working in 64 bits keeps the widest range, 4294967295 values, from overflowing int.
  return static_cast<int>(a + static_cast<int64_t>(Generator()() % span));
}

float Random::Range(float a, float b) {
  if (b <= a) return a;
  return a + (b - a) * Value();
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 so both 0 and 1 can come out.
  uint64_t bits = Generator()() >> 40;
  return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

void Random::QueueInts(std::initializer_list<int> values) {
  for (int v : values) Queue().push_back(v);
}

void Random::ClearQueue() { Queue().clear(); }

}  // namespace engine
