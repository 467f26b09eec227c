// Small value types shared by the whole engine: points, colours and rectangles.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // Multiplies component by component, not as a dot product: {2, 3} * {4, 5} gives {8, 15}.
  constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
  constexpr bool operator==(const Vector2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vector2 can be passed wherever a Vector3 is expected and lands on z = 0;
  // going back takes a call to XY(), which drops z.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector2 XY() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }

  // Moves `current` toward `target` by at most `maxDelta`, landing exactly on it when close enough.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float dist = d.Length();
    // The zero test matters when `maxDelta` is negative: the first test then fails even at
    // distance 0, and the division below would be by zero. From the origin to {3, 4, 0} with a
    // `maxDelta` of 1, the distance is 5, so the step is a fifth of the way, about {0.6, 0.8, 0}.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d * (maxDelta / dist);
  }
};

// RGBA in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    // Dividing by a float avoids integer division, which would turn every byte below 255 into 0;
    // 51 becomes 0.2 and 255 exactly 1.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  // Black with zero alpha, unlike a default-constructed Color, which is opaque white.
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle: x, y is the lower left corner (y grows upward).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // The left and bottom edges count as inside, the right and top ones do not, so a point on the
  // border shared by two adjoining rectangles belongs to one of them, and a rectangle of zero
  // width or height contains nothing.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr Rect Intersect(const Rect& o) const {
    float nx = x > o.x ? x : o.x, ny = y > o.y ? y : o.y;
    float mx = xMax() < o.xMax() ? xMax() : o.xMax(), my = yMax() < o.yMax() ? yMax() : o.yMax();
    // Rectangles that are apart or merely touch give zero size, never a negative one. The corner
    // may then lie outside one of them: {0, 0, 10, 10} and {20, 0, 5, 5} give {20, 0, 0, 0}.
    if (mx <= nx || my <= ny) return {nx, ny, 0, 0};
    return {nx, ny, mx - nx, my - ny};
  }
  // The smallest rect around both.
  constexpr Rect Union(const Rect& o) const {
    // An empty rectangle still counts by its corner: {0, 0, 0, 0} joined with {10, 10, 5, 5} gives
    // {0, 0, 15, 15}, so start an accumulation from the first real rectangle.
    float nx = x < o.x ? x : o.x, ny = y < o.y ? y : o.y;
    float mx = xMax() > o.xMax() ? xMax() : o.xMax(), my = yMax() > o.yMax() ? yMax() : o.yMax();
    return {nx, ny, mx - nx, my - ny};
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
