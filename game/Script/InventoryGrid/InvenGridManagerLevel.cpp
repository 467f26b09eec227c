// The board's level start: the references it keeps, the level file read and laid out through
// the moves, and every way a level starts again with the list of a fresh level.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Rules/LevelFile.h"
#include "Rules/LevelProgress.h"
#include "Rules/LevelRules.h"
#include "Script/CreateItem/LoadItemDatabase.h"
#include "Script/GameContext.h"
#include "Script/GameFlow.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "Script/Misc/Require.h"
#include "Script/Misc/StoredInt.h"
#include "Script/Sort&Filter/SortAndFilterManager.h"
#include "Script/UI/LevelSaveReport.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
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
