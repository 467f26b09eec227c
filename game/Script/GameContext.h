// The game's single instances — its manager, the hand (the block held, its size when taken,
// whether it is dragged), the board sector under the pointer with the offset it gives, and the
// board the list's buttons drop onto. They keep their documented names as accessors on their
// classes (GameManager::ins(), ItemScript::selectedItem(), …) and live here, one set per game,
// in the engine context the game runs in: two games in one process each have their own.
#pragma once

#include <functional>
#include <optional>

#include "Script/Misc/IntVector2.h"
#include "engine/Math.h"
#include "engine/Object.h"

class GameManager;
class InvenGridManager;
class SlotSectorScript;
namespace engine {
class GameObject;
}

struct GameContext {
  GameManager* ins = nullptr;
  engine::Ref<engine::GameObject> selectedItem;
  IntVector2 selectedItemSize;
  bool isDragging = false;
  IntVector2 posOffset;
  engine::Ref<SlotSectorScript> sectorScript;
  engine::Ref<InvenGridManager> invenManager;
  // Where the board draws the held block while the pointer aims at it (the lower-left corner of
  // the area it would be stored on), or nothing; set by the board, so the hand needs no board.
  std::function<std::optional<engine::Vector3>()> heldAreaCorner;
};

// The context of the game running on this thread.
GameContext& CurrentGame();
