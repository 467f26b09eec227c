// What every level file of the game must hold: the board, which kinds are obstacles and which
// are the player's pieces, and the place the tutorial of level 1 expects its piece; and the
// levels there are.
#pragma once

#include <cstdint>

#include "Script/Misc/IntVector2.h"

namespace rules {

inline constexpr IntVector2 kBoardSize{8, 8};

// The first three blocks of a level are obstacles, placed for the player at level start.
inline constexpr int32_t kObstacleCount = 3;
inline constexpr int32_t kFirstObstacleKind = 0;
inline constexpr int32_t kLastObstacleKind = 2;

// Then the eight pieces of the item list, each once, at catalogue size or turned.
inline constexpr int32_t kFirstPieceKind = 3;
inline constexpr int32_t kLastPieceKind = 10;
inline constexpr int32_t kPieceCount = kLastPieceKind - kFirstPieceKind + 1;
inline constexpr int32_t kBlockCount = kObstacleCount + kPieceCount;

// A level gives at most this many tips, each laying one more piece of the solution.
inline constexpr int32_t kMaxTips = 8;

// The bundled levels are 1 to kLevelCount; past the last, Next Level says more are coming.
inline constexpr int32_t kLevelCount = 40;
// Level numbers run from kLowestLevel to kLevelLimit: the editor saves up to it, and play stops
// before it.
inline constexpr int32_t kLowestLevel = 1;
inline constexpr int32_t kLevelLimit = 3000;

// Level 1 places every block but its last one; the tutorial has the player turn that piece
// (kind 10, 3x4 in the catalogue) once and drop it on columns 4-7 of rows 5-7.
inline constexpr int32_t kTutorialLevel = 1;
inline constexpr int32_t kTutorialKind = 10;
inline constexpr IntVector2 kTutorialSize{4, 3};
inline constexpr IntVector2 kTutorialAnchor{4, 5};
inline constexpr int32_t kTutorialStartCount = kBlockCount - 1;

inline constexpr bool IsObstacleKind(int32_t kind) { return kind >= kFirstObstacleKind && kind <= kLastObstacleKind; }
inline constexpr bool IsPieceKind(int32_t kind) { return kind >= kFirstPieceKind && kind <= kLastPieceKind; }

}  // namespace rules
