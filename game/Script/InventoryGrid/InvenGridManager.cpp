#include "Script/InventoryGrid/InvenGridManager.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Rules/LevelFile.h"
#include "Rules/LevelProgress.h"
#include "Rules/LevelRules.h"
#include "Script/CreateItem/LoadItemDatabase.h"
#include "Script/GameContext.h"
#include "Script/GameFlow.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/InventoryGrid/InvenGridScript.h"
#include "Script/InventoryGrid/SlotHighlight.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "Script/Misc/Require.h"
#include "Script/Misc/StoredInt.h"
#include "Script/Sort&Filter/SortAndFilterManager.h"
#include "Script/UI/LevelSaveReport.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Toggle.h"

namespace {

ItemRef RecordOf(const rules::LevelBlock& block) {
  auto record = std::make_shared<ItemClass>();
  // The level and quality take the size too: a level's blocks are graded by their shape.
  ItemClass::SetItemValues(*record, block.kind, block.size.x, block.size.y, block.size.x, block.size.y, block.anchor.x,
                           block.anchor.y);
  return record;
}

}  // namespace

void InvenGridManager::Awake() {
  const InvenGridScript& layout = RequireComponent<InvenGridScript>(gameObject());
  slotGrid = layout.slotGrid;
  gridSize = layout.gridSize;
}

void InvenGridManager::Start() {
  checkState = kAreaRefused;
  _bIsEditorMode = false;
  _TogEditor->onValueChanged.AddListener([this](bool isOn) { OnTogEditorChanged(isOn); });
  CurrentGame().invenManager = this;
  CurrentGame().heldAreaCorner = [board = engine::Ref<InvenGridManager>(this)] {
    return board ? board->HeldAreaCorner() : std::nullopt;
  };
  moves->StartHistory();
  SetStartGrid();
  InitGrid();
  // The list of a fresh level, whether the list's own start ran before this one or runs after.
  ListLevelStart();
}

void InvenGridManager::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(_TogEditor);
  visit(highlightedSlot);
  visit(dropParent);
  visit(listManager);
  visit(sortManager);
  visit(selectedButton);
  visit(itemEquipPool);
  visit(saveReport);
  visit(moves);
}

void InvenGridManager::SetStartGrid() {
  _itemList.clear();
  levelRows.clear();
  if (givenLevel) {
    levelRefused = false;
    for (const rules::LevelBlock& block : *givenLevel) _itemList.push_back(RecordOf(block));
    levelRows = *givenLevel;
    return;
  }
  const int32_t level = RequireGameManager()._nCurrentLevel;
  const std::string path = std::to_string(level);
  rules::ProblemList problems(path + ".csv");
  const rules::Catalogue catalogue = RequireComponent<LoadItemDatabase>(RequireWithTag("ItemDatabase")).Kinds();
  const rules::LevelFile file = rules::LevelFile::Read(engine::Resources::LoadText(path), catalogue, gridSize, problems);
  levelRefused = problems.Refused();
  for (const std::string& line : problems.Lines()) {
    if (levelRefused) {
      engine::Log::Error("Level " + path + " cannot be played: " + line);
    } else {
      engine::Log::Warning(line);
    }
  }
  if (levelRefused) return;
  for (const rules::LevelBlock& block : file.blocks) _itemList.push_back(RecordOf(block));
  levelRows = file.blocks;
}

void InvenGridManager::InitGrid() {
  engine::Log::Info("InitGrid !!!");
  const int32_t startCount = StartCount();
  // A partial level lays out the rows it has.
  for (int32_t n = 0; n < startCount && static_cast<size_t>(_nStep) < _itemList.size(); ++n) {
    moves->LayStartBlock(_itemList.at(static_cast<size_t>(_nStep)), levelRows.at(static_cast<size_t>(_nStep)));
    ++_nStep;
  }
}

// Level 1 lays out everything but the tutorial's block; every other level its obstacles.
int32_t InvenGridManager::StartCount() const { return PlaysTutorial() ? rules::kTutorialStartCount : rules::kObstacleCount; }

bool InvenGridManager::PlaysTutorial() const {
  const GameFlow* game = FindGameManager();
  return !givenLevel && game && game->_nCurrentLevel == rules::kTutorialLevel;
}

std::vector<int32_t> InvenGridManager::StartKinds() const {
  std::vector<int32_t> kinds;
  const size_t count = std::min(_itemList.size(), static_cast<size_t>(StartCount()));
  for (size_t i = 0; i < count; ++i) kinds.push_back(_itemList[i]->GlobalID);
  return kinds;
}

void InvenGridManager::ListLevelStart() {
  listManager->startKinds = StartKinds();
  sortManager->AddToList();
}

void InvenGridManager::StoreItem(engine::GameObject& item, bool isOccupied) {
  ItemClass& record = *ItemScript::RecordOf(item);
  const IntVector2 size = record.Size;
  RequireInsideGrid(totalOffset, size);
  for (int32_t j = 0; j < size.y; ++j) {
    for (int32_t i = 0; i < size.x; ++i) {
      const IntVector2 pos = totalOffset + IntVector2(i, j);
      SlotScript& slot = SlotAt(pos);
      slot.storedItemObject = item;
      slot.storedItemSize = size;
      slot.storedItemStartPos = totalOffset;
      slot.isOccupied = !isOccupied;
      PaintSlot(pos, SlotColorHighlights::Gray);
    }
  }
  ItemScript::MoveToLayer(item, dropParent.Require());
  item.transform().SetPivot({0, 0});
  item.transform().SetPosition(slotGrid.at(totalOffset.x, totalOffset.y)->transform().position());
  RequireComponent<engine::CanvasGroup>(item).SetAlpha(1);
  record._nSaveX = totalOffset.x;
  record._nSaveY = totalOffset.y;
  _DicSave[record.GlobalID] = item;
}

bool InvenGridManager::CheckWin() const {
  for (int32_t x = 0; x < gridSize.x; ++x) {
    for (int32_t y = 0; y < gridSize.y; ++y) {
      if (!SlotAt({x, y}).isOccupied) return false;
    }
  }
  return true;
}

void InvenGridManager::RemoveGridItems() {
  // The old area test goes with the board.
  highlightedSlot = nullptr;
  checkState = kAreaRefused;
  std::vector<engine::Ref<engine::GameObject>> stored;
  engine::GameObject& drop = dropParent.Require();
  for (int i = 0; i < drop.childCount(); ++i) stored.emplace_back(drop.GetChild(i));
  ObjectPoolScript& pool = listManager->itemEquipPool.Require();
  for (auto it = stored.rbegin(); it != stored.rend(); ++it) {
    engine::GameObject& block = it->Require();
    block.transform().SetPivot({0.5f, 0.5f});
    pool.ReturnObject(block);
  }
  for (int32_t x = 0; x < gridSize.x; ++x) {
    for (int32_t y = 0; y < gridSize.y; ++y) {
      PaintSlot({x, y}, SlotColorHighlights::Gray);
      SlotAt({x, y}).MakeFree();
    }
  }
}

void InvenGridManager::NextLevel() { StartLevel(RequireGameManager()._nCurrentLevel + 1); }

void InvenGridManager::StartLevel(int32_t level) {
  RequireGameManager()._nCurrentLevel = level;
  LayLevel();
  engine::PlayerPrefs::SetInt(kStoredLevel.key, rules::ReachedAfter(kStoredLevel.Read(), level));
}

void InvenGridManager::LayLevel() {
  moves->PutHeldBlockBack();
  _nStep = 0;
  _nCurrentTip = 0;
  moves->StartHistory();
  StartOver();
}

void InvenGridManager::Replay() {
  moves->PutHeldBlockBack();
  // One step of the level's history: an undo brings back the board the player left.
  const BlockMoves::Action action(*moves);
  _nStep = 0;
  StartOver();
}

void InvenGridManager::PlayGivenLevel(std::vector<rules::LevelBlock> rows) {
  givenLevel = std::move(rows);
  LayLevel();
}

void InvenGridManager::PlayLevelFile() {
  givenLevel.reset();
  LayLevel();
}

void InvenGridManager::StartOver() {
  RemoveGridItems();
  SetStartGrid();
  InitGrid();
  ListLevelStart();
}

SlotScript& InvenGridManager::SlotAt(IntVector2 pos) const {
  return RequireComponent<SlotScript>(slotGrid.at(pos.x, pos.y).Require());
}

void InvenGridManager::PaintSlot(IntVector2 pos, Color32 color) const {
  RequireComponent<SlotHighlight>(slotGrid.at(pos.x, pos.y).Require()).Paint(color);
}

std::optional<std::string> InvenGridManager::OutsideGrid(IntVector2 start, IntVector2 size) const {
  // Storing always places the block on its anchor slot, even a block that covers none.
  if (start.x < 0 || start.y < 0 || start.x >= slotGrid.columns() || start.y >= slotGrid.rows()) {
    return "block anchored at " + start.ToString() + " lies outside the " + gridSize.ToString() + " grid";
  }
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  // The far corner, in 64 bits so that a huge size cannot wrap back onto the board.
  const int64_t farX = int64_t{start.x} + size.x - 1, farY = int64_t{start.y} + size.y - 1;
  if (farX >= gridSize.x || farY >= gridSize.y) {
    return "block of size " + size.ToString() + " at " + start.ToString() + " reaches outside the " +
           gridSize.ToString() + " grid";
  }
  return std::nullopt;
}

void InvenGridManager::RequireInsideGrid(IntVector2 start, IntVector2 size) const {
  if (std::optional<std::string> problem = OutsideGrid(start, size)) throw std::out_of_range(*problem);
}

bool InvenGridManager::AreaIsFree(IntVector2 start, IntVector2 size) const {
  if (start.x < 0 || start.y < 0 || int64_t{start.x} + size.x > gridSize.x || int64_t{start.y} + size.y > gridSize.y) {
    return false;
  }
  for (int32_t x = start.x; x < start.x + size.x; ++x) {
    for (int32_t y = start.y; y < start.y + size.y; ++y) {
      const SlotScript& slot = SlotAt({x, y});
      if (slot.isOccupied || slot.storedItemObject) return false;
    }
  }
  return true;
}

IntVector2 InvenGridManager::AnchorOf(const engine::GameObject& block) const {
  for (int32_t x = 0; x < gridSize.x; ++x) {
    for (int32_t y = 0; y < gridSize.y; ++y) {
      const SlotScript& slot = SlotAt({x, y});
      if (slot.storedItemObject == &block) return slot.storedItemStartPos;
    }
  }
  throw std::logic_error("block '" + block.name + "' lies on no slot of the board");
}

std::vector<engine::GameObject*> InvenGridManager::BlocksIn(IntVector2 start, IntVector2 size) const {
  std::vector<engine::GameObject*> blocks;
  for (int32_t x = std::max(0, start.x); x < std::min(gridSize.x, start.x + size.x); ++x) {
    for (int32_t y = std::max(0, start.y); y < std::min(gridSize.y, start.y + size.y); ++y) {
      engine::GameObject* block = SlotAt({x, y}).storedItemObject.Get();
      if (block && std::find(blocks.begin(), blocks.end(), block) == blocks.end()) blocks.push_back(block);
    }
  }
  return blocks;
}

engine::GameObject* InvenGridManager::FirstBlock(const std::function<bool(const ItemClass&)>& test) const {
  for (int32_t x = 0; x < gridSize.x; ++x) {
    for (int32_t y = 0; y < gridSize.y; ++y) {
      engine::GameObject* block = SlotAt({x, y}).storedItemObject.Get();
      if (block && test(*ItemScript::RecordOf(*block))) return block;
    }
  }
  return nullptr;
}

engine::GameObject* InvenGridManager::BlockOfKind(int32_t globalID) const {
  return FirstBlock([globalID](const ItemClass& r) { return r.GlobalID == globalID; });
}

engine::GameObject* InvenGridManager::BlockOfRecord(const ItemClass& record) const {
  return FirstBlock([&record](const ItemClass& r) { return &r == &record; });
}
