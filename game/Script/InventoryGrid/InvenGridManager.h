// The board's state and rules: the level file and level start, storing blocks on slots, the
// win test, placement under the pointer with its colours, tips and auto steps, and the level
// editor's release handling.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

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
class ItemListManager;
class LevelSaveReport;
class ObjectPoolScript;
class SlotScript;

class InvenGridManager : public engine::Cloneable<InvenGridManager> {
 public:
  // Results of the slot test, kept in checkState.
  static constexpr int32_t kAreaFree = 0;
  static constexpr int32_t kAreaOverOneBlock = 1;  // exactly one stored block under it: the swap candidate
  static constexpr int32_t kAreaRefused = 2;
  // The tutorial's level: ten start blocks, and the tutorial's last step when it is solved.
  static constexpr int32_t kTutorialLevel = 1;

  engine::Ref<engine::Toggle> _TogEditor;
  bool _bIsEditorMode = false;
  SlotGrid slotGrid;
  engine::Ref<engine::GameObject> highlightedSlot;
  engine::Ref<engine::GameObject> dropParent;
  IntVector2 gridSize;
  engine::Ref<ItemListManager> listManager;
  engine::Ref<engine::GameObject> selectedButton;
  engine::Ref<ObjectPoolScript> itemEquipPool;
  engine::Ref<LevelSaveReport> saveReport;  // the designer's note on saves; none without the tools
  // The block last stored under each catalogue ID; never cleared, read by the level editor.
  std::map<int32_t, engine::Ref<engine::GameObject>> _DicSave;
  IntVector2 totalOffset;
  IntVector2 checkSize, checkStartPos, otherItemPos, otherItemSize;
  int32_t checkState = kAreaRefused;
  bool isOverEdge = false;
  ItemList _itemList;  // the level file's blocks in solution order
  int32_t _nStep = 0;
  int32_t _nCurrentTip = 0;
  // The level file read at the last level start would break the board, so nothing of it is laid
  // out and the level cannot be played.
  bool levelRefused = false;

  void Start() override;
  void Update() override;
  void RemapReferences(const engine::ReferenceMap& m) override;

  // --- level file and level start
  void SetStartGrid();
  void InitGrid();
  void StoreItem(engine::GameObject& item, bool isOccupied);
  bool CheckWin() const;
  void RemoveGridItems();
  void NextLevel();
  void Replay();

  // --- placement under the pointer
  void CheckArea(IntVector2 itemSize);
  int32_t SlotCheck(IntVector2 itemSize);
  void RefrechColor(bool enter);
  void ColorChangeLoop(Color32 color, IntVector2 size, IntVector2 startPos);
  void ColorChangeLoop2(IntVector2 size, IntVector2 startPos);
  void SaveItemToGrid();
  engine::Ref<engine::GameObject> GetItem(const engine::Ref<engine::GameObject>& slotObject);
  engine::Ref<engine::GameObject> SwapItem(engine::GameObject& item);
  void RemoveSelectedButton();
  // Frees the slots that `block` covers, as GetItem does, when it is stored on this board.
  void LiftStoredBlock(engine::GameObject& block);

  // --- tips and auto steps
  // Whether a tip would place its blocks now; logs why not (all tips given, a row of the level
  // missing or off the board). Nothing changes either way.
  bool CanGiveTip() const;
  void NextTip();
  void NextStep();

  // --- level editor
  void OnTogEditorChanged(bool isOn);
  void OldLogicButtonUp();
  void SaveGridItem();
  void SaveFile(const std::string& strFile, const std::string& strContext);

 private:
  SlotScript& SlotAt(IntVector2 pos) const;
  void PaintSlot(IntVector2 pos, Color32 color) const;
  // Why a block at `start` of `size` cannot be stored on the grid, or nothing when it can.
  std::optional<std::string> OutsideGrid(IntVector2 start, IntVector2 size) const;
  // Throws std::out_of_range, before anything changes, when the rectangle leaves the grid.
  void RequireInsideGrid(IntVector2 start, IntVector2 size) const;
  // The held block's button back to full opacity and no longer selected.
  void ReleaseSelectedButton();
  // A block from the pool showing `record`, which is first checked to fit on its solved place so
  // that a bad level row leaves no stray block behind.
  engine::GameObject& TakeBlockFor(const ItemRef& record);
  // Stores `block` at totalOffset by way of the hand, as every layout of solution blocks does.
  void StoreThroughHand(engine::GameObject& block);
  // Lays solution block `index` of the level file on its solved place (tips and auto steps).
  const ItemClass& PlaceSolutionBlock(int32_t index, std::string_view logLine);
  // Takes the first button showing this catalogue ID out of the list's currentButtonList.
  engine::Ref<engine::GameObject> DetachListButton(int32_t globalID);
};
