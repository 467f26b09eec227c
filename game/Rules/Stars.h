// The star balance never wraps: every way of earning or spending stars saturates at 0 and at
// the largest 32-bit value, so the balance in memory, on disk and after a restart agree.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace rules {

inline constexpr int32_t kMostStars = std::numeric_limits<int32_t>::max();

// `balance` changed by `change` (negative to spend), kept within 0 and kMostStars.
constexpr int32_t StarsAfter(int32_t balance, int32_t change) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{balance} + change, 0, kMostStars));
}

}  // namespace rules
