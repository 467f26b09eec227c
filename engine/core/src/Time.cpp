#include "engine/Time.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>

#include "engine/Context.h"

namespace engine {
namespace {

struct FrameClock {
  float deltaTime = 0;
  double time = 0;
  double realtime = 0;
  uint64_t frameCount = 0;
  bool inFixedStep = false;
};

FrameClock& Clock() { return Context::Current().Get<FrameClock>(); }

struct PinnedDay {
  LocalDate date;
  double secondsUntilTomorrow = 0;
};

// The day tests pin the calendar to, if they do.
struct PinnedCalendar {
  std::optional<PinnedDay> day;
};

std::optional<PinnedDay>& Pinned() { return Context::Current().Get<PinnedCalendar>().day; }

// A fixed default seed keeps runs reproducible until someone seeds on purpose.
constexpr uint32_t kDefaultSeed = 12345;

struct RandomSource {
  std::mt19937 generator{kDefaultSeed};
};

std::mt19937& Generator() { return Context::Current().Get<RandomSource>().generator; }

}  // namespace

float Time::deltaTime() {
  const FrameClock& c = Clock();
  return c.inFixedStep ? fixedDeltaTime : c.deltaTime;
}

double Time::time() { return Clock().time; }
double Time::realtimeSinceStartup() { return Clock().realtime; }
uint64_t Time::frameCount() { return Clock().frameCount; }

void Time::BeginFrame(float dt, double realDt) {
  FrameClock& c = Clock();
  c.deltaTime = dt;
  c.time += dt;
  c.realtime += realDt;
  ++c.frameCount;
}

void Time::SetInFixedStep(bool inFixed) { Clock().inFixedStep = inFixed; }
void Time::Reset() { Clock() = FrameClock{}; }

LocalDate Calendar::Today() {
  if (const auto& pinned = Pinned()) return pinned->date;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

double Calendar::SecondsUntilTomorrow() {
  if (const auto& pinned = Pinned()) return pinned->secondsUntilTomorrow;
  using std::chrono::system_clock;
  const system_clock::time_point now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm midnight{};
  localtime_r(&seconds, &midnight);
  // mktime normalises the day after the last of a month and finds the hour a clock change moved.
  ++midnight.tm_mday;
  midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
  midnight.tm_isdst = -1;
  const std::time_t next = std::mktime(&midnight);
  if (next == static_cast<std::time_t>(-1)) return 24 * 3600;
  return std::max(0.0, std::chrono::duration<double>(system_clock::from_time_t(next) - now).count());
}

void Calendar::SetToday(std::optional<LocalDate> date, double secondsUntilTomorrow) {
  Pinned() = date ? std::optional<PinnedDay>(PinnedDay{*date, secondsUntilTomorrow}) : std::nullopt;
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Rejection sampling on the generator's raw 32-bit output: the mapping is ours, so a seed
  // gives the same numbers with every standard library (replays depend on that).
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  constexpr uint64_t kOutcomes = uint64_t{1} << 32;
  const uint64_t limit = kOutcomes - kOutcomes % span;
  uint64_t draw;
  do {
    draw = Generator()();
  } while (draw >= limit);
  return static_cast<int32_t>(minInclusive + static_cast<int64_t>(draw % span));
}

void Random::Seed(uint32_t seed) { Generator().seed(seed); }

}  // namespace engine
