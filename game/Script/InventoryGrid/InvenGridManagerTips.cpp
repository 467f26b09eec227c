// Tips and auto steps: more blocks of the level's solution laid out for the player. Each block
// laid takes its kind's own block out of the list, so nothing is doubled.
#include <optional>
#include <string>

#include "Rules/LevelRules.h"
#include "Script/GameFlow.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/Misc/Require.h"
#include "engine/Log.h"

namespace {

// Auto steps lay rows up to the level file's last; the rows a tip adds come after the obstacles
// a level starts with.
constexpr int32_t kLastStepIndex = rules::kBlockCount - 1;
constexpr int32_t kFirstTipRow = rules::kObstacleCount;

}  // namespace

bool InvenGridManager::CanGiveTip() const {
  if (_nCurrentTip >= rules::kMaxTips) {
    engine::Log::Info("结束提示！！！");
    return false;
  }
  const int32_t tip = _nCurrentTip + 1;
  const std::string refusal = "Tip " + std::to_string(tip) + " of level " +
                              std::to_string(RequireGameManager()._nCurrentLevel) + " places nothing: ";
  // The tip lays every row up to its own again, so each of them must still fit.
  for (int32_t row = kFirstTipRow; row < kFirstTipRow + tip; ++row) {
    if (static_cast<size_t>(row) >= _itemList.size()) {
      engine::Log::Warning(refusal + "the level file has no block " + std::to_string(row + 1));
      return false;
    }
    const rules::LevelBlock& block = levelRows.at(static_cast<size_t>(row));
    if (std::optional<std::string> problem = OutsideGrid(block.anchor, block.size)) {
      engine::Log::Warning(refusal + "its " + *problem);
      return false;
    }
  }
  return true;
}

void InvenGridManager::NextTip() {
  moves->PutHeldBlockBack();
  if (!CanGiveTip()) return;
  // Counted once its blocks lie on the board: a level file that fails on the way counts nothing.
  const int32_t tip = _nCurrentTip + 1;
  {
    // The restart and the blocks it lays are one step of the level's history.
    const BlockMoves::Action action(*moves);
    Replay();
    for (int32_t i = 1; i <= tip; ++i) PlaceSolutionBlock(i + kFirstTipRow - 1, "Tip = " + std::to_string(tip));
    _nCurrentTip = tip;  // within the step, so that a redo takes the tip back with its blocks
  }
  if (CheckWin()) {
    _nStep = 0;
    _nCurrentTip = 0;
    RequireGameManager().LevelSolved();
  }
}

void InvenGridManager::NextStep() {
  moves->PutHeldBlockBack();
  if (_nStep > kLastStepIndex) {
    engine::Log::Info("当前关卡完成所有步骤！！！");
    return;
  }
  PlaceSolutionBlock(_nStep, std::to_string(_nStep));
  ++_nStep;
}

const ItemClass& InvenGridManager::PlaceSolutionBlock(int32_t index, std::string_view logLine) {
  const ItemRef& record = _itemList.at(static_cast<size_t>(index));
  engine::Log::Info(logLine);
  moves->LaySolutionBlock(record, levelRows.at(static_cast<size_t>(index)));
  engine::Log::Info(std::to_string(record->GlobalID));
  return *record;
}
