// A small headless scene with the real board, block pool, catalogue, item list and game-flow
// object, stepped frame by frame with injected pointer input. Shared by the board, editor and
// end-to-end tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Script/Misc/IntVector2.h"
#include "engine/HeadlessRuntime.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "support/TempDir.h"
#include "support/game/SceneServices.h"

class GameManager;
class InvenGridManager;
class ItemListManager;
class ObjectPoolScript;
class SlotScript;
struct Color32;
namespace engine {
class GameObject;
}  // namespace engine

namespace testsupport {

struct BoardSceneOptions {
  int32_t level = 2;
  IntVector2 gridSize{8, 8};
  float slotSize = 100;
  float edgePadding = 10;
  // Files written into the resource overlay before the scene starts, e.g. {"2.csv", "ID,..."}.
  std::vector<std::pair<std::string, std::string>> overlayFiles;
};

inline BoardSceneOptions AtLevel(int32_t level) {
  BoardSceneOptions options;
  options.level = level;
  return options;
}

class BoardFixture {
 public:
  explicit BoardFixture(BoardSceneOptions options = {});
  BoardFixture(const BoardFixture&) = delete;
  BoardFixture& operator=(const BoardFixture&) = delete;

  engine::HeadlessRuntime& runtime() { return *runtime_; }
  const engine::LogCapture& log() const { return log_; }
  engine::LogCapture& log() { return log_; }
  const TempDir& dataDir() const { return dataDir_; }

  GameManager& game() const;
  InvenGridManager& board() const;
  ItemListManager& list() const;
  ObjectPoolScript& blockPool() const;
  engine::GameObject& dropParent() const;
  engine::GameObject& dragParent() const;

  // --- the board
  SlotScript& Slot(IntVector2 pos) const;
  engine::Color SlotColor(IntVector2 pos) const;
  bool SlotHasColor(IntVector2 pos, const Color32& color) const;
  int StoredBlockCount() const;
  // The catalogue IDs of the stored blocks, in DropParent order.
  std::vector<int32_t> StoredIDs() const;

  // --- screen points
  // The centre of quarter `quadNum` (1 upper left … 4 lower right) of a slot.
  engine::Vector2 SectorPoint(IntVector2 slot, int quadNum) const;
  // A point on the board panel's edge padding, outside every slot.
  engine::Vector2 BoardEdgePoint() const;
  // A point on no part of the board or list.
  engine::Vector2 OutsidePoint() const;

  // --- the list and the hand
  // The first list button showing this catalogue ID, or nullptr.
  engine::GameObject* ListButton(int32_t globalID) const;
  float ButtonAlpha(const engine::GameObject& button) const;
  // Presses on that button and drags a little: its block is in hand and the press still down.
  engine::GameObject& HoldFromList(int32_t globalID);
  // The same from a stored block, pressed in quarter 4 of one of its slots.
  engine::GameObject& HoldFromBoard(IntVector2 slot);
  // A drag from the button onto a quarter, let go there.
  void DragFromList(int32_t globalID, IntVector2 slot, int quadNum);

  // --- pointer, one frame each
  void MoveTo(engine::Vector2 p);
  // Moves to `p`, then lets the press go there on the next frame.
  void Release(engine::Vector2 p);
  // Moves onto a quarter (entering it) and releases there on the next frame.
  void DropAt(IntVector2 slot, int quadNum);
  // A press and release on the same point, two frames.
  void Tap(engine::Vector2 p);

 private:
  void Build(const BoardSceneOptions& options);
  engine::GameObject& BeginDrag(engine::Vector2 from);

  TempDir dataDir_;
  engine::LogCapture log_;
  SceneServices services_;
  std::unique_ptr<engine::HeadlessRuntime> runtime_;
  engine::Ref<GameManager> game_;
  engine::Ref<InvenGridManager> board_;
  engine::Ref<ItemListManager> list_;
  engine::Ref<ObjectPoolScript> blockPool_;
  engine::Ref<engine::GameObject> dropParent_;
  engine::Ref<engine::GameObject> dragParent_;
  engine::Ref<engine::GameObject> invenPanel_;
};

}  // namespace testsupport
