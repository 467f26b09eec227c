// The integer pair of the whole game: a slot (column, row), a block's size in slots
// (columns, rows), a grid's size or the offset between two slots. A plain value type.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Math.h"

struct IntVector2 {
  int32_t x = 0;
  int32_t y = 0;

  constexpr IntVector2() = default;
  constexpr IntVector2(int32_t num1, int32_t num2) : x(num1), y(num2) {}
  // Reals are truncated toward zero (2.9 gives 2, -2.9 gives -2).
  IntVector2(float num1, float num2);
  explicit IntVector2(engine::Vector2 a);

  static constexpr IntVector2 Zero() { return {0, 0}; }
  static constexpr IntVector2 One() { return {1, 1}; }
  static constexpr IntVector2 OneNeg() { return {-1, -1}; }
  static constexpr IntVector2 Up() { return {0, 1}; }
  static constexpr IntVector2 Down() { return {0, -1}; }
  static constexpr IntVector2 Left() { return {-1, 0}; }
  static constexpr IntVector2 Right() { return {1, 0}; }

  // a.x * a.y, wrapping like every other operation here.
  static int32_t Area(IntVector2 a);
  // a.y / a.x in single precision: infinite for a zero x, not a number for (0, 0).
  static float Slope(IntVector2 a);
  // Exchanges the components in place: a block's size turned by a quarter turn.
  static void Swap(IntVector2& a);

  static engine::Vector2 Vector2(IntVector2 a);
  static engine::Vector3 Vector3(IntVector2 a);

  // Each component is tested on its own and the two tests are joined with "or", so these are
  // not each other's negation: (3, 1) is both OrGreater and OrLesser than (2, 2).
  static bool OrGreater(IntVector2 a, IntVector2 b);
  static bool OrGreater(IntVector2 a, int32_t b);
  static bool OrLesser(IntVector2 a, IntVector2 b);
  static bool OrLesser(IntVector2 a, int32_t b);

  // "(x, y)", e.g. "(0, -1)".
  std::string ToString() const;

  constexpr bool operator==(const IntVector2&) const = default;
};

// Arithmetic is 32-bit two's complement and wraps on overflow.
IntVector2 operator+(IntVector2 a, IntVector2 b);
IntVector2 operator-(IntVector2 a, IntVector2 b);
IntVector2 operator+(IntVector2 a, int32_t b);
IntVector2 operator-(IntVector2 a, int32_t b);
IntVector2 operator*(IntVector2 a, int32_t b);
// Truncates toward zero; a zero divisor throws std::domain_error.
IntVector2 operator/(IntVector2 a, int32_t b);
