// Small value types of the engine: vectors, colours, and the rounding every formula uses.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Equality is exact on both components, so values reached by different arithmetic may compare
// unequal.
struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vector2&) const = default;
  [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y); }
  [[nodiscard]] Vector2 Normalized() const {
    float m = Magnitude();
    // Vectors of length 1e-6 or less become zero instead of being divided by a tiny number. (3, 4)
    // has length 5 and gives (0.6, 0.8).
    return m > 1e-6f ? Vector2{x / m, y / m} : Vector2{};
  }
  [[nodiscard]] static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: mirrors the 2D/3D ease of use
  // Drops z silently, so a Vector3 passed where a Vector2 is expected loses its depth, and
  // converting back gives z = 0.
  constexpr operator Vector2() const { return {x, y}; }  // NOLINT
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vector3&) const = default;
  [[nodiscard]] float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Depth counts here: (0, 0, 0) and (3, 4, 12) are 13 apart, but only 5 once both are converted
  // to Vector2.
  [[nodiscard]] static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static constexpr Vector3 One() { return {1, 1, 1}; }
};

struct Color {
  // A default colour is opaque white, which leaves a multiplied colour unchanged.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // "#rrggbb" or "#rrggbbaa"; false when the text is not one.
  static bool FromHex(const char* text, Color& out);
};

// Nearest integer, exact halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
[[nodiscard]] inline int Round(double x) { return static_cast<int>(std::nearbyint(x)); }
// Follows the current floating-point rounding mode, whose default sends halves to even. The result
// must fit in an int.
[[nodiscard]] inline int Round(float x) { return static_cast<int>(std::nearbyint(x)); }

// Cuts toward zero, as an integer cast does.
[[nodiscard]] inline int Truncate(double x) { return static_cast<int>(x); }

// Expects lo <= hi. A NaN fails both comparisons and is returned as it came.
[[nodiscard]] inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
[[nodiscard]] inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
[[nodiscard]] inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// Clamping t keeps the result between the ends: Lerp(10, 20, 1.5) gives 20, not 25.
[[nodiscard]] inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Lands exactly on the target once it is within reach, so repeated calls don't overshoot: from 0
// towards 10 by 3 gives 3, 6, 9, 10. maxDelta should not be negative, as that moves away from the
// target.
[[nodiscard]] inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

constexpr float kPi = 3.14159265358979323846f;
// Multiply degrees by this to get radians: 90 gives about 1.5708.
constexpr float kDeg2Rad = kPi / 180.0f;

}  // namespace engine
