// Renderer registry: creation order is kept so that sorting ties resolve the same every run.
#include "engine/render/Renderer.hpp"

#include <algorithm>

namespace engine {

namespace {
uint64_t nextSequence = 1;

std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> all = [] {
    std::vector<Renderer*> v;
    v.reserve(1024);
    return v;
  }();
  return all;
}
}  // namespace

Renderer::Renderer() : sequence_(nextSequence++) { Registry().push_back(this); }

Renderer::~Renderer() {
  auto& all = Registry();
  // Sequences only grow, so the registry stays sorted by them and the entry is found by search.
  auto it = std::lower_bound(all.begin(), all.end(), sequence_,
                             [](const Renderer* r, uint64_t s) { return r->sequence() < s; });
  if (it != all.end() && *it == this) all.erase(it);
}

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

}  // namespace engine
