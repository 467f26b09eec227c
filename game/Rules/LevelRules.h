// What every level file of the game must hold: the board, which kinds are obstacles and which
// are the player's pieces, and the place the tutorial of level 1 expects its piece.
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

// Level 1 places every block but its last one; the tutorial has the player turn that piece
// (kind 10, 3x4 in the catalogue) once and drop it on columns 4-7 of rows 5-7.
inline constexpr int32_t kTutorialLevel = 1;
inline constexpr int32_t kTutorialKind = 10;
inline constexpr IntVector2 kTutorialSize{4, 3};
inline constexpr IntVector2 kTutorialAnchor{4, 5};

inline constexpr bool IsObstacleKind(int32_t kind) { return kind >= kFirstObstacleKind && kind <= kLastObstacleKind; }
inline constexpr bool IsPieceKind(int32_t kind) { return kind >= kFirstPieceKind && kind <= kLastPieceKind; }

}  // namespace rules
