#include "Script/Misc/IntVector2.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// Unsigned arithmetic is defined to wrap; converting back to signed is modular since C++20.
int32_t WrapAdd(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int32_t WrapSub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
int32_t WrapMul(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }

// The one quotient that overflows is the lowest value divided by -1; it wraps back to itself.
int32_t WrapDiv(int32_t a, int32_t b) { return b == -1 ? WrapSub(0, a) : a / b; }

// Truncation toward zero. Values no caller should pass (not a number, out of range) are pinned
// instead of being undefined behaviour.
int32_t Truncate(float value) {
  if (std::isnan(value)) return 0;
  constexpr float kLowest = static_cast<float>(std::numeric_limits<int32_t>::min());
  constexpr float kAboveHighest = -kLowest;  // 2^31, the first float past the range
  if (value < kLowest) return std::numeric_limits<int32_t>::min();
  if (value >= kAboveHighest) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

}  // namespace

IntVector2::IntVector2(float num1, float num2) : x(Truncate(num1)), y(Truncate(num2)) {}

IntVector2::IntVector2(engine::Vector2 a) : IntVector2(a.x, a.y) {}

int32_t IntVector2::Area(IntVector2 a) { return WrapMul(a.x, a.y); }

float IntVector2::Slope(IntVector2 a) { return static_cast<float>(a.y) / static_cast<float>(a.x); }

void IntVector2::Swap(IntVector2& a) { a = {a.y, a.x}; }

engine::Vector2 IntVector2::Vector2(IntVector2 a) { return {static_cast<float>(a.x), static_cast<float>(a.y)}; }

engine::Vector3 IntVector2::Vector3(IntVector2 a) { return {static_cast<float>(a.x), static_cast<float>(a.y), 0.0f}; }

bool IntVector2::OrGreater(IntVector2 a, IntVector2 b) { return a.x > b.x || a.y > b.y; }
bool IntVector2::OrGreater(IntVector2 a, int32_t b) { return a.x > b || a.y > b; }
bool IntVector2::OrLesser(IntVector2 a, IntVector2 b) { return a.x < b.x || a.y < b.y; }
bool IntVector2::OrLesser(IntVector2 a, int32_t b) { return a.x < b || a.y < b; }

std::string IntVector2::ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

IntVector2 operator+(IntVector2 a, IntVector2 b) { return {WrapAdd(a.x, b.x), WrapAdd(a.y, b.y)}; }
IntVector2 operator-(IntVector2 a, IntVector2 b) { return {WrapSub(a.x, b.x), WrapSub(a.y, b.y)}; }
IntVector2 operator+(IntVector2 a, int32_t b) { return {WrapAdd(a.x, b), WrapAdd(a.y, b)}; }
IntVector2 operator-(IntVector2 a, int32_t b) { return {WrapSub(a.x, b), WrapSub(a.y, b)}; }
IntVector2 operator*(IntVector2 a, int32_t b) { return {WrapMul(a.x, b), WrapMul(a.y, b)}; }

IntVector2 operator/(IntVector2 a, int32_t b) {
  if (b == 0) throw std::domain_error("IntVector2 divided by zero");
  return {WrapDiv(a.x, b), WrapDiv(a.y, b)};
}
