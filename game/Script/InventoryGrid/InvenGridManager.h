// The board's state and rules: the level file and level start, storing blocks on slots, the
// win test, placement under the pointer with its colours, the drop of the held block, tips and
// auto steps, and the level editor. Blocks move on and off it only through BlockMoves.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Rules/LevelFile.h"
#include "Script/InventoryGrid/SlotColorHighlights.h"
#include "Script/InventoryGrid/SlotGrid.h"
#include "Script/ItemObject/ItemClass.h"
#include "Script/Misc/IntVector2.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Toggle;
}
class BlockMoves;
class ItemListManager;
class LevelSaveReport;
class ObjectPoolScript;
class SlotScript;
class SortAndFilterManager;

class InvenGridManager : public engine::Cloneable<InvenGridManager> {
 public:
  // Results of the slot test, kept in checkState.
  static constexpr int32_t kAreaFree = 0;
  static constexpr int32_t kAreaOverOneBlock = 1;  // exactly one stored block under it: the swap candidate
  static constexpr int32_t kAreaRefused = 2;

  engine::Ref<engine::Toggle> _TogEditor;
  bool _bIsEditorMode = false;
  SlotGrid slotGrid;
  engine::Ref<engine::GameObject> highlightedSlot;
  engine::Ref<engine::GameObject> dropParent;
  IntVector2 gridSize;
  engine::Ref<ItemListManager> listManager;
  engine::Ref<SortAndFilterManager> sortManager;  // rebuilds the list at a level start
  engine::Ref<engine::GameObject> selectedButton;
  engine::Ref<ObjectPoolScript> itemEquipPool;
  engine::Ref<LevelSaveReport> saveReport;  // the designer's note on saves; none without the tools
  engine::Ref<BlockMoves> moves;
  // The block last stored under each catalogue ID; never cleared, read by the level editor.
  std::map<int32_t, engine::Ref<engine::GameObject>> _DicSave;
  IntVector2 totalOffset;
  IntVector2 checkSize, checkStartPos, otherItemPos, otherItemSize;
  int32_t checkState = kAreaRefused;
  bool isOverEdge = false;
  ItemList _itemList;  // the level file's blocks in solution order
  // The same rows as the file gives them: their solved places, which moving a record's block
  // never changes.
  std::vector<rules::LevelBlock> levelRows;
  // Where the keyboard or a controller aims the held block: its lower left slot. While set it
  // stands in for the slot under the pointer; the pointer moving takes over again.
  std::optional<IntVector2> aimedAnchor;
  int32_t _nStep = 0;
  int32_t _nCurrentTip = 0;
  // The level file read at the last level start would break the board, so nothing of it is laid
  // out and the level cannot be played.
  bool levelRefused = false;
  // A level handed to the board rather than read from its file (the day's puzzle), in level file
  // order; none while the numbered levels are played.
  std::optional<std::vector<rules::LevelBlock>> givenLevel;

  // Takes the slots its layout (the InvenGridScript before it on the object) made in its Awake.
  void Awake() override;
  void Start() override;
  // Watches the pointer for what ends a hold: the drop of a block held after a tap, and the
  // Escape key, the secondary button, a second finger, the window losing focus or the game
  // ending, which put it back.
  void Update() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  // --- level file and level start
  void SetStartGrid();
  void InitGrid();
  void StoreItem(engine::GameObject& item, bool isOccupied);
  bool CheckWin() const;
  // Every stored block back to the pool, every slot free and grey.
  void RemoveGridItems();
  void NextLevel();
  // `level` laid out afresh with a new history; the level reached is kept when it is higher.
  void StartLevel(int32_t level);
  void Replay();
  // In play, a full board completes the level: the tutorial's last step while it shows, the
  // level complete screen (or the day's puzzle's reward) otherwise. Returns whether it did.
  bool CompleteLevelIfFull();
  // The level's history from the toolbar and the keyboard; free of charge, and no tip taken is
  // given back (rules/TipsTaken). A board an undo or a redo fills completes the level like a
  // placed block.
  void UndoMove();
  void RedoMove();
  // Lays out the level the game manager names now, as a start of that level: no held block,
  // no steps or tips, a history of its own.
  void LayLevel();
  // A fresh start of `rows` as the level in play, with a history of its own; then back to the
  // current numbered level, laid out afresh.
  void PlayGivenLevel(std::vector<rules::LevelBlock> rows);
  void PlayLevelFile();
  // Level 1 from its file, whose win is the tutorial's last step.
  bool PlaysTutorial() const;

  // --- placement under the pointer
  void CheckArea(IntVector2 itemSize);
  int32_t SlotCheck(IntVector2 itemSize);
  void RefrechColor(bool enter);
  void ColorChangeLoop(Color32 color, IntVector2 size, IntVector2 startPos);
  void ColorChangeLoop2(IntVector2 size, IntVector2 startPos);
  // The drop of the held block where the pointer is: stored on a free area that fits; in the
  // editor swapped with the one block it covers, or kept in hand over a refused area; otherwise
  // back where it came from, or into the list when let go off the board.
  void SaveItemToGrid();
  engine::Ref<engine::GameObject> GetItem(const engine::Ref<engine::GameObject>& slotObject);
  // Tests and paints the area under the pointer again after the held block changed.
  void RetestUnderPointer();
  // Whether a press on this stored block may pick it up: not the blocks a level lays at its
  // start, in play.
  bool CanLift(const engine::GameObject& block) const;
  // The world position of the lower left corner of the area the held block would be stored on,
  // while the pointer is over a slot or the held block is aimed.
  std::optional<engine::Vector3> HeldAreaCorner() const;

  // --- the board's book, read by the moves
  SlotScript& SlotAt(IntVector2 pos) const;
  // Throws std::out_of_range, before anything changes, when the rectangle leaves the grid.
  void RequireInsideGrid(IntVector2 start, IntVector2 size) const;
  bool AreaIsFree(IntVector2 start, IntVector2 size) const;
  // The anchor slot of a stored block; throws when it lies on no slot.
  IntVector2 AnchorOf(const engine::GameObject& block) const;
  // The stored blocks covering any slot of the rectangle, each once.
  std::vector<engine::GameObject*> BlocksIn(IntVector2 start, IntVector2 size) const;
  // A stored block of this catalogue ID, or of this very record; nullptr when there is none.
  engine::GameObject* BlockOfKind(int32_t globalID) const;
  engine::GameObject* BlockOfRecord(const ItemClass& record) const;
  // Catalogue IDs of the blocks the current level lays at its start.
  std::vector<int32_t> StartKinds() const;
  // The list rebuilt for the level's start, told which kinds the board lays.
  void ListLevelStart();

  // --- tips and auto steps
  // Whether a tip would place its blocks now; logs why not (all tips given, a row of the level
  // missing or off the board). Nothing changes either way.
  bool CanGiveTip() const;
  void NextTip();
  void NextStep();

  // --- level editor
  void OnTogEditorChanged(bool isOn);
  void SaveGridItem();
  void SaveFile(const std::string& strFile, const std::string& strContext);

 private:
  void PaintSlot(IntVector2 pos, Color32 color) const;
  // Why a block at `start` of `size` cannot be stored on the grid, or nothing when it can.
  std::optional<std::string> OutsideGrid(IntVector2 start, IntVector2 size) const;
  // The level file read again and its start laid out, with the list of a fresh level.
  void StartOver();
  int32_t StartCount() const;
  engine::GameObject* FirstBlock(const std::function<bool(const ItemClass&)>& test) const;
  // Lays solution block `index` of the level file on its solved place (tips and auto steps).
  const ItemClass& PlaceSolutionBlock(int32_t index, std::string_view logLine);
  // A press and release while a block is held after a tap: this one is its drop.
  bool dropPressDown_ = false;
};
