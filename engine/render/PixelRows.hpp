// Convex shapes cut into pixel rows: for each row of the target, the run of pixels whose centres
// lie inside the shape. On SDL's software renderer a run is a rectangle fill, done in place at a
// fraction of a triangle's cost (a triangle tests every pixel of its bounding box, and a
// see-through one goes through the generic blitter pixel by pixel).
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include <SDL.h>

namespace engine {

class PixelRows final {
 public:
  // Whether the polygon is convex and simple (turning one way, once round), so that a row meets
  // it in one run. Repeated points and straight corners are allowed.
  [[nodiscard]] static bool Convex(std::span<const SDL_FPoint> points) {
    const std::size_t n = points.size();
    if (n < 3) return false;
    int turn = 0;
    int xFlips = 0, yFlips = 0;
    float lastDx = 0, lastDy = 0;
    for (std::size_t i = 0; i < n + 1; ++i) {
      const SDL_FPoint a = points[i % n], b = points[(i + 1) % n], c = points[(i + 2) % n];
      if (!std::isfinite(a.x) || !std::isfinite(a.y)) return false;
      const float dx = b.x - a.x, dy = b.y - a.y;
      if (i < n) {
        const float cross = dx * (c.y - b.y) - dy * (c.x - b.x);
        const int sign = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        if (sign != 0) {
          if (turn != 0 && sign != turn) return false;
          turn = sign;
        }
      }
      // A star turns one way throughout but goes round more than once: its edges reverse their
      // direction along x (or y) more than twice.
      if (dx != 0) {
        if (lastDx != 0 && (dx > 0) != (lastDx > 0)) ++xFlips;
        lastDx = dx;
      }
      if (dy != 0) {
        if (lastDy != 0 && (dy > 0) != (lastDy > 0)) ++yFlips;
        lastDy = dy;
      }
    }
    return turn != 0 && xFlips <= 2 && yFlips <= 2;
  }

  // Calls run(y, x0, x1) for each row y in [0, height) that the convex polygon covers, the
  // covered pixels being [x0, x1) within [0, width).
  template <class Run>
  static void Polygon(std::span<const SDL_FPoint> points, int width, int height, Run&& run) {
    float top = points[0].y, bottom = points[0].y;
    for (const SDL_FPoint& p : points) {
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
    const int y0 = FirstCentre(top, 0, height), y1 = FirstCentre(bottom, 0, height);
    const std::size_t n = points.size();
    for (int y = y0; y < y1; ++y) {
      const float centre = static_cast<float>(y) + 0.5f;
      float left = 0, right = 0;
      bool met = false;
      for (std::size_t i = 0; i < n; ++i) {
        const SDL_FPoint a = points[i], b = points[(i + 1) % n];
        // Half-open in y, so a row through a corner meets each edge there once.
        if ((a.y <= centre) == (b.y <= centre)) continue;
        const float x = a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y);
        left = met ? std::min(left, x) : x;
        right = met ? std::max(right, x) : x;
        met = true;
      }
      if (met) Emit(y, left, right, width, run);
    }
  }

  // The same for a circle.
  template <class Run>
  static void Circle(SDL_FPoint centre, float radius, int width, int height, Run&& run) {
    if (!(radius > 0) || !std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(radius)) return;
    const int y0 = FirstCentre(centre.y - radius, 0, height), y1 = FirstCentre(centre.y + radius, 0, height);
    for (int y = y0; y < y1; ++y) {
      const float dy = static_cast<float>(y) + 0.5f - centre.y;
      const float half = std::sqrt(std::max(0.0f, radius * radius - dy * dy));
      Emit(y, centre.x - half, centre.x + half, width, run);
    }
  }

 private:
  // The first pixel whose centre is at or past `edge`, kept within [low, high].
  [[nodiscard]] static int FirstCentre(float edge, int low, int high) {
    const float first = std::ceil(edge - 0.5f);
    if (!(first > static_cast<float>(low))) return low;
    if (first > static_cast<float>(high)) return high;
    return static_cast<int>(first);
  }

  template <class Run>
  static void Emit(int y, float left, float right, int width, Run& run) {
    const int x0 = FirstCentre(left, 0, width), x1 = FirstCentre(right, 0, width);
    if (x1 > x0) run(y, x0, x1);
  }
};

}  // namespace engine
