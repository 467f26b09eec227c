/*
 * Keeps one preference entry per level and writes it only when the best changes.
 */
#include "Script/Misc/LevelBest.h"

#include <string>

#include "Rules/LevelProgress.h"
#include "engine/PlayerPrefs.h"

namespace {

// Level 12 is kept under "LevelBest12".
std::string Key(int32_t level) { return "LevelBest" + std::to_string(level); }

}  // namespace

namespace LevelBest {

// A stored value outside 0 to kLevelReward also reads as 0.
int32_t Read(int32_t level) { return engine::PlayerPrefs::GetIntInRange(Key(level), 0, 0, rules::kLevelReward); }

void Raise(int32_t level, int32_t stars) {
  const int32_t best = Read(level);
  const int32_t raised = rules::BestAfter(best, stars);
  if (raised != best) engine::PlayerPrefs::SetInt(Key(level), raised);
}

}  // namespace LevelBest
