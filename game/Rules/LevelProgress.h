// What finishing a level is worth once a player can play any level reached again: the best
// reward earned on each level counts, and a level finished again pays only what beats it.
#pragma once

#include <algorithm>
#include <cstdint>

#include "Rules/Stars.h"

namespace rules {

// Stars that finishing a level with `reward` adds, when `best` was earned on it before.
constexpr int32_t StarsBeyondBest(int32_t reward, int32_t best) { return std::max(0, reward - best); }

constexpr int32_t BestAfter(int32_t best, int32_t reward) { return std::clamp(std::max(best, reward), 0, kLevelReward); }

// Every level up to the one reached is open to play again; none further.
constexpr bool LevelOpen(int32_t level, int32_t reached) { return level >= 1 && level <= reached; }

// The level reached after finishing `level`: the next one, never lower than before.
constexpr int32_t ReachedAfter(int32_t reached, int32_t level) { return std::max(reached, level); }

}  // namespace rules
