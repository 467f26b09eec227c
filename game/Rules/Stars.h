// What stars are earned by and spent on, and a balance that never wraps: every way of earning
// or spending stars saturates at 0 and at the largest 32-bit value, so the balance in memory, on
// disk and after a restart agree.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace rules {

inline constexpr int32_t kMostStars = std::numeric_limits<int32_t>::max();

// A level finished without tips earns this many stars; each tip taken costs one of them.
inline constexpr int32_t kLevelReward = 3;
inline constexpr int32_t kTipPrice = 1;
inline constexpr int32_t kBackgroundPrice = 5;
inline constexpr int32_t kDailyReward = 5;
// The star that flies to the star panel brings this many each time it arrives.
inline constexpr int32_t kStarsPerFlight = 5;

// `balance` changed by `change` (negative to spend), kept within 0 and kMostStars.
constexpr int32_t StarsAfter(int32_t balance, int32_t change) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{balance} + change, 0, kMostStars));
}

}  // namespace rules
