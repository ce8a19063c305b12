// Renderer registry: creation order is kept so that sorting ties resolve the same every run.
#include "engine/render/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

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

void DrawContext::DrawImageConvex(const std::string& image, const Vector2 (&whole)[4], std::span<const Vector2> points,
                                  Color tint) {
  if (points.size() < 3) return;
  if (image.empty()) {
    FillPolygon(points, tint);
    return;
  }
  // A fan from the first point, each point's place in the image found along the quad's sides.
  const Vector2 origin = whole[0], across = whole[1] - whole[0], up = whole[3] - whole[0];
  const float det = across.x * up.y - across.y * up.x;
  if (std::fabs(det) < 1e-12f) return;
  const auto uvOf = [&](Vector2 p) {
    const Vector2 d = p - origin;
    return Vector2{(d.x * up.y - d.y * up.x) / det, (across.x * d.y - across.y * d.x) / det};
  };
  constexpr std::size_t kMaxPoints = 16;
  Vector2 fan[3 * (kMaxPoints - 2)];
  Vector2 uvs[3 * (kMaxPoints - 2)];
  std::size_t count = 0;
  for (std::size_t i = 1; i + 1 < points.size() && i + 1 < kMaxPoints; ++i) {
    for (Vector2 p : {points[0], points[i], points[i + 1]}) {
      fan[count] = p;
      uvs[count] = uvOf(p);
      ++count;
    }
  }
  DrawImageTriangles(image, whole, std::span<const Vector2>(fan, count), std::span<const Vector2>(uvs, count), tint);
}

}  // namespace engine
