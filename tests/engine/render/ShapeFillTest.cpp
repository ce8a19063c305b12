// Shapes filled as rows of rectangles: a row covers the pixels whose centres lie inside the shape,
// whatever its turn or size or how far it reaches off the target, and on SDL's software renderer
// the fills (opaque ones cut into pieces, see-through ones blended) cover what they should.
#include <cmath>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/PixelRows.hpp"
#include "engine/render/SdlDrawContext.hpp"

namespace enginetest {
namespace {

using engine::Color;
using engine::PixelRows;
using engine::Vector2;

// Checks shape filling at two levels against a signed depth worked out separately for each pixel
// centre. PixelRows is run on a small grid without a renderer: Cover turns its row callbacks into
// a mask, which is compared with Inside or, for circles, with the radius less the distance.
// SdlDrawContext is then run on a real surface through SoftwareFill, and the colours read back are
// compared with ones built up in the same order as the drawing. Pixels too near an edge are left
// out of both comparisons.
constexpr int kWidth = 64, kHeight = 48;

// How far (in pixels) the point lies inside the convex polygon: negative outside.
float Inside(std::span<const SDL_FPoint> poly, float x, float y) {
  // Twice the signed area; its sign tells which way the corners run, so either order gives a
  // positive depth inside.
  float area = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const SDL_FPoint a = poly[i], b = poly[(i + 1) % poly.size()];
    area += a.x * b.y - b.x * a.y;
  }
  const float winding = area > 0 ? 1.0f : -1.0f;
  float depth = 1e9f;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const SDL_FPoint a = poly[i], b = poly[(i + 1) % poly.size()];
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    // A repeated corner makes an edge of no length, which would divide by zero below.
    if (length < 1e-6f) continue;
    // The cross product over the edge length is the distance to that edge's line, and the smallest
    // one wins. In a square from 0,0 to 10,10 the point 3,5 is 5, 7, 5 and 3 from the sides, so
    // its depth is 3. This holds for convex shapes only.
    depth = std::min(depth, winding * ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) / length);
  }
  return depth;
}

// The rows as a grid of covered pixels, failing on a row given twice, out of order or off the grid.
std::vector<bool> Cover(const auto& fill) {
  std::vector<bool> covered(kWidth * kHeight, false);
  // Starting at -1 lets row 0 pass and fails a negative row; the strict comparison also fails a
  // second run on the same row.
  int lastRow = -1;
  fill([&](int y, int x0, int x1) {
    EXPECT_GT(y, lastRow);
    EXPECT_LT(y, kHeight);
    EXPECT_GE(x0, 0);
    EXPECT_LE(x1, kWidth);
    EXPECT_LT(x0, x1);
    lastRow = y;
    // The checks above don't stop the test, so the run is clamped here to keep a bad one from
    // writing outside the grid. x1 is one past the last covered pixel.
    for (int x = std::max(x0, 0); x < std::min(x1, kWidth); ++x) {
      if (y >= 0 && y < kHeight) covered[static_cast<std::size_t>(y * kWidth + x)] = true;
    }
  });
  return covered;
}

TEST(PixelRowsTest, ConvexAcceptsOnlyShapesOneRunARowCovers) {
  // The star turns the same way at each of its corners, so looking at turns alone would accept it;
  // it fails because it goes round twice. Repeated and straight corners are no dent and must pass.
  const struct Case {
    const char* name;
    std::vector<SDL_FPoint> points;
    bool convex;
  } cases[] = {
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true},
      {"square the other way round", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, true},
      {"a repeated corner and a straight one", {{0, 0}, {5, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}, true},
      {"triangle", {{0, 0}, {10, 3}, {2, 9}}, true},
      {"arrow head (a dent)", {{0, 0}, {10, 5}, {0, 10}, {3, 5}}, false},
      {"star that goes round twice", {{5, 0}, {8, 10}, {0, 4}, {10, 4}, {2, 10}}, false},
      {"all on one line", {{0, 0}, {5, 5}, {10, 10}}, false},
      {"two points", {{0, 0}, {5, 5}}, false},
      {"a corner not a number", {{0, 0}, {NAN, 0}, {10, 10}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(PixelRows::Convex(c.points), c.convex) << c.name;
}

TEST(PixelRowsTest, RowsCoverThePixelsWhoseCentresAreInside) {
  const float turn = 0.5f;
  auto turned = [&](float cx, float cy, float w, float h) {
    std::vector<SDL_FPoint> p;
    // The corners of a box as signs of its half width and half height, turned by 0.5 radians about
    // cx, cy.
    for (auto [u, v] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
      const float x = u * w / 2, y = v * h / 2;
      p.push_back({cx + x * std::cos(turn) - y * std::sin(turn), cy + x * std::sin(turn) + y * std::cos(turn)});
    }
    return p;
  };
  const struct Case {
    const char* name;
    std::vector<SDL_FPoint> polygon;  // empty: the circle
    SDL_FPoint centre;
    float radius;
  } cases[] = {
      {"turned limb", turned(30.3f, 20.7f, 30, 9), {}, 0},
      {"thin sliver", {{3.2f, 2.1f}, {60.7f, 40.4f}, {59.9f, 41.3f}}, {}, 0},
      {"box half off the target", turned(-3.1f, 45.2f, 40, 20), {}, 0},
      {"box past every side", {{-50, -40}, {120, -30}, {110, 90}, {-60, 80}}, {}, 0},
      {"small circle", {}, {20.4f, 30.6f}, 3.3f},
      {"large circle", {}, {31.1f, 23.9f}, 22.7f},
      {"circle over a corner", {}, {62.5f, 1.2f}, 9.4f},
  };
  for (const Case& c : cases) {
    const bool circle = c.polygon.empty();
    if (!circle) {
      // Polygon is given only shapes that Convex accepts, and Inside is right only for those too.
      ASSERT_TRUE(PixelRows::Convex(c.polygon)) << c.name;
    }
    const std::vector<bool> covered = Cover([&](auto&& run) {
      if (circle) {
        PixelRows::Circle(c.centre, c.radius, kWidth, kHeight, run);
      } else {
        PixelRows::Polygon(c.polygon, kWidth, kHeight, run);
      }
    });
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        const float depth = circle ? c.radius - std::hypot(px - c.centre.x, py - c.centre.y) : Inside(c.polygon, px, py);
        if (std::fabs(depth) < 1e-3f) continue;  // on the edge: either way
        if (covered[static_cast<std::size_t>(y * kWidth + x)] != (depth > 0)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << c.name;
  }
}

TEST(PixelRowsTest, HugeShapesStayOnTheTargetAndBrokenOnesDrawNothing) {
  int rows = 0;
  // So near the centre of so large a circle, each row must be cut to the full width, 0 to 64, on
  // all 48 rows.
  PixelRows::Circle({10, 10}, 1e9f, kWidth, kHeight, [&](int, int x0, int x1) {
    ++rows;
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(x1, kWidth);
  });
  EXPECT_EQ(rows, kHeight);
  // The product of two such coordinates would be 1e60, past what a float holds, yet the square
  // must still fill the target.
  const SDL_FPoint far[] = {{-1e30f, -1e30f}, {1e30f, -1e30f}, {1e30f, 1e30f}, {-1e30f, 1e30f}};
  rows = 0;
  PixelRows::Polygon(far, kWidth, kHeight, [&](int, int x0, int x1) {
    ++rows;
    EXPECT_EQ(x1 - x0, kWidth);
  });
  EXPECT_EQ(rows, kHeight);
  // An infinite radius counts as broken and draws nothing, unlike the merely huge 1e9 above.
  for (float radius : {0.0f, -3.0f, NAN, INFINITY}) {
    PixelRows::Circle({10, 10}, radius, kWidth, kHeight, [&](int, int, int) { ADD_FAILURE() << "radius " << radius; });
  }
  PixelRows::Circle({NAN, 10}, 5, kWidth, kHeight, [&](int, int, int) { ADD_FAILURE() << "centre not a number"; });
}

// A draw context on a software renderer drawing into a surface, one pixel a unit from the
// top-left corner (y down, as pixels go).
class SoftwareFill : public ::testing::Test {
 protected:
  static constexpr int kW = 320, kH = 200;
  // The members are built in the order they are declared, as the renderer needs the surface and
  // the context needs the renderer.
  SoftwareFill()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)),
        context_(renderer_) {
    engine::DrawView view;
    // World y points up, so this centre of 160,-100 puts world 0,0 at the top-left corner of the
    // 320 x 200 surface. At turns a pixel position into such a world point by negating y.
    view.centre = {kW / 2.0f, -kH / 2.0f};
    view.pixelsPerUnit = 1;
    view.width = kW;
    view.height = kH;
    context_.SetView(view);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 102, 255);
    SDL_RenderClear(renderer_);
  }
  ~SoftwareFill() override {
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  static Vector2 At(float x, float y) { return {x, -y}; }
  SDL_Color Pixel(int x, int y) {
    // SDL may hold draw calls back in a batch; without the flush the surface could still show the
    // state before them.
    SDL_RenderFlush(renderer_);
    // The pitch is in bytes and a pixel takes 4, so pitch / 4 is the step from one row to the next
    // in Uint32 units.
    Uint32 value = static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
    SDL_Color c{};
    SDL_GetRGB(value, surface_->format, &c.r, &c.g, &c.b);
    return c;
  }

  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  engine::SdlDrawContext context_;
};

TEST_F(SoftwareFill, OpaqueAndSeeThroughFillsCoverTheirPixels) {
  ASSERT_NE(renderer_, nullptr) << SDL_GetError();
  const Color red{1, 0, 0, 1}, halfGreen{0, 1, 0, 0.5f}, white{1, 1, 1, 1};
  // A wide red panel (opaque, cut into pieces), a turned white box (rows from 16 to 60 pixels wide,
  // opaque pieces) and over both a see-through green circle and a see-through upright bar.
  const Vector2 panel[] = {At(10, 10), At(210, 10), At(210, 90), At(10, 90)};
  context_.FillPolygon(panel, red);
  const std::vector<SDL_FPoint> box = {{230.5f, 20.2f}, {300.3f, 60.7f}, {280.9f, 95.4f}, {211.2f, 55.1f}};
  std::vector<Vector2> boxWorld;
  for (SDL_FPoint p : box) boxWorld.push_back(At(p.x, p.y));
  context_.FillPolygon(boxWorld, white);
  context_.FillCircle(At(60.3f, 50.6f), 30.2f, halfGreen);
  const Vector2 bar[] = {At(120, 20), At(180, 20), At(180, 80), At(120, 80)};
  context_.FillPolygon(bar, halfGreen);
  // A concave arrow head still drawn whole, by triangles.
  const Vector2 arrow[] = {At(20, 110), At(120, 150), At(20, 190), At(50, 150)};
  context_.FillPolygon(arrow, white);

  // The arrow head has a dent, which Inside can't handle, so it is split along y = 150 into two
  // triangles; the larger of their depths is positive when the point is in either.
  const std::vector<SDL_FPoint> arrowTop = {{20, 110}, {120, 150}, {50, 150}};
  const std::vector<SDL_FPoint> arrowBottom = {{50, 150}, {120, 150}, {20, 190}};
  int wrong = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      const float inPanel = std::min({px - 10, 210 - px, py - 10, 90 - py});
      const float inBox = Inside(box, px, py);
      const float inCircle = 30.2f - std::hypot(px - 60.3f, py - 50.6f);
      const float inBar = std::min({px - 120, 180 - px, py - 20, 80 - py});
      const float inArrow = std::max(Inside(arrowTop, px, py), Inside(arrowBottom, px, py));
      // Pixels within a pixel of an edge may go either way.
      auto near = [](float depth) { return std::fabs(depth) < 1.01f; };
      if (near(inPanel) || near(inBox) || near(inCircle) || near(inBar) || near(inArrow)) continue;
      // Starts from the cleared background, then applies the shapes in drawing order, since the
      // see-through ones blend with what lies beneath.
      int r = 0, g = 0, b = 102;
      if (inPanel > 0) r = 255, g = 0, b = 0;
      if (inBox > 0 || inArrow > 0) r = g = b = 255;
      // Half green over the red panel turns 255,0,0 into 127,127,0. The tolerance of 3 below takes
      // up rounding in the renderer's own blend.
      auto blendGreen = [&] {
        r = r / 2;
        g = (g + 255) / 2;
        b = b / 2;
      };
      if (inCircle > 0) blendGreen();
      if (inBar > 0) blendGreen();
      const SDL_Color c = Pixel(x, y);
      if (std::abs(c.r - r) > 3 || std::abs(c.g - g) > 3 || std::abs(c.b - b) > 3) {
        // Reports the first five wrong pixels only, but counts them all for the final check.
        if (++wrong <= 5) {
          ADD_FAILURE() << "pixel " << x << "," << y << ": " << int{c.r} << "," << int{c.g} << "," << int{c.b}
                        << " not " << r << "," << g << "," << b;
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace enginetest
