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
  // Seconds since the scene started as the clock on the wall counts them: uncapped by long
  // frames, so timers that must fire at a moment (midnight, a caret's blink) do. Runs with the
  // frame time in headless runs and replays, which keeps them deterministic.
  static double realtimeSinceStartup();
  static uint64_t frameCount();

  // Set by the frame loop: `dt` game seconds, `realDt` wall seconds since the previous frame.
  static void BeginFrame(float dt, double realDt);
  static void SetInFixedStep(bool inFixed);
  static void Reset();
};

struct LocalDate {
  int year = 1970, month = 1, day = 1;
};

class Calendar {
 public:
  static LocalDate Today();
  // Seconds from now until the local date changes.
  static double SecondsUntilTomorrow();
  // Tests pin the date and how far off its end is; std::nullopt returns to the system clock.
  static void SetToday(std::optional<LocalDate> date, double secondsUntilTomorrow = 12 * 3600);
};

class Random {
 public:
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
  static void Seed(uint32_t seed);
};

}  // namespace engine
