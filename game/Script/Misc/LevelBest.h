// The best reward earned on each level, kept in the preference store as "LevelBest<level>"
// (0 to 3; a level never finished, or finished before bests were kept, reads 0).
#pragma once

#include <cstdint>

namespace LevelBest {

int32_t Read(int32_t level);
// Stores `stars` when it beats the stored best; the caller saves.
void Raise(int32_t level, int32_t stars);

}  // namespace LevelBest
