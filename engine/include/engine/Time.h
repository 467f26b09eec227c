// Frame time, the local calendar and seeded random numbers, each behind a seam tests can set.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

class Time {
 public:
  static constexpr float fixedDeltaTime = 0.02f;
  static float deltaTime();    // seconds since the previous frame (the fixed step inside FixedUpdate)
  static double time();        // seconds since the scene started
  static uint64_t frameCount();

  // Set by the frame loop.
  static void BeginFrame(float dt);
  static void SetInFixedStep(bool inFixed);
  static void Reset();
};

struct LocalDate {
  int year = 1970, month = 1, day = 1;
};

class Calendar {
 public:
  static LocalDate Today();
  // Tests pin the date; std::nullopt returns to the system clock.
  static void SetToday(std::optional<LocalDate> date);
};

class Random {
 public:
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
  static void Seed(uint32_t seed);
};

}  // namespace engine
