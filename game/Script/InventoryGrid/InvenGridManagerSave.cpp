// The level editor's save: the board written as a level file under the number in the name
// field, then read back with the level reader, checked and solved as inlay-levels does, and the
// designer told what was saved and what the checks found.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Rules/LevelFile.h"
#include "Rules/LevelRules.h"
#include "Rules/LevelVerdict.h"
#include "Script/CreateItem/LoadItemDatabase.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/Require.h"
#include "Script/UI/LevelSaveReport.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SafeFile.h"
#include "engine/Ui/InputField.h"

namespace {

using Outcome = LevelSaveReport::Outcome;

// Enough to tell an easy level from a hard one, and few enough that counting them takes no
// noticeable part of a frame on any board.
constexpr uint64_t kWaysCounted = 1000;

// A level name is a level number in plain decimal digits: no sign, blank or path character can
// steer the file out of the level folder.
std::optional<int32_t> LevelNumberOf(std::string_view name) {
  if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int32_t number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (error != std::errc() || number < rules::kLowestLevel || number > rules::kLevelLimit) {
    return std::nullopt;
  }
  return number;
}

// The blocks lying on the board now, each once, by catalogue ID, then by anchor row and column.
std::vector<rules::LevelBlock> BlocksOnBoard(const SlotGrid& grid, const engine::GameObject& dropParent) {
  std::vector<rules::LevelBlock> blocks;
  std::vector<const engine::GameObject*> seen;
  for (int32_t x = 0; x < grid.columns(); ++x) {
    for (int32_t y = 0; y < grid.rows(); ++y) {
      const SlotScript& slot = RequireComponent<SlotScript>(grid.at(x, y).Require());
      const engine::GameObject* block = slot.storedItemObject.Get();
      if (!slot.isOccupied || !block || block->parent() != &dropParent) continue;
      if (std::find(seen.begin(), seen.end(), block) != seen.end()) continue;
      seen.push_back(block);
      const ItemClass& record = *ItemScript::RecordOf(*block);
      blocks.push_back({record.GlobalID, record.Size, {record._nSaveX, record._nSaveY}});
    }
  }
  std::stable_sort(blocks.begin(), blocks.end(), [](const rules::LevelBlock& a, const rules::LevelBlock& b) {
    if (a.kind != b.kind) return a.kind < b.kind;
    if (a.anchor.y != b.anchor.y) return a.anchor.y < b.anchor.y;
    return a.anchor.x < b.anchor.x;
  });
  return blocks;
}

// Shows the outcome where the designer sees it, when the designer's tools are there.
void Tell(const engine::Ref<LevelSaveReport>& report, Outcome outcome, int32_t level = 0,
          rules::LevelVerdict verdict = {}) {
  if (!report) return;
  report->Show(outcome, level, std::move(verdict));
  engine::Log::Info(report->Text());
}

}  // namespace

void InvenGridManager::SaveGridItem() {
  moves->PutHeldBlockBack();
  const std::vector<rules::LevelBlock> blocks = BlocksOnBoard(slotGrid, dropParent.Require());
  auto& nameField = RequireComponent<engine::InputField>(RequireNamed("InputFieldSaveName"));
  const std::string name = nameField.text();
  if (name.empty()) {
    engine::Log::Info("文件名称为空！！！");
    Tell(saveReport, Outcome::NoName);
    return;
  }
  const std::optional<int32_t> level = LevelNumberOf(name);
  if (!level) {
    engine::Log::Warning("Level not saved: \"" + name + "\" is not a level number from " +
                         std::to_string(rules::kLowestLevel) + " to " +
                         std::to_string(rules::kLevelLimit));
    Tell(saveReport, Outcome::BadNumber);
    return;
  }
  // An empty board is no level, and saving it could empty a bundled level of the same number.
  if (blocks.empty()) {
    engine::Log::Warning("Level " + std::to_string(*level) + " not saved: the board is empty");
    Tell(saveReport, Outcome::EmptyBoard, *level);
    return;
  }
  const std::string text = rules::LevelFile::Write(blocks);
  try {
    SaveFile(engine::Application::persistentDataPath() + "/Resources/" + std::to_string(*level) + ".csv", text);
  } catch (const std::runtime_error& error) {
    engine::Log::Error(error.what());
    Tell(saveReport, Outcome::NotWritten, *level);
    return;
  }
  // The loader keeps the texts it has read; forgetting them plays the saved level at once.
  engine::Resources::ClearCache();
  nameField.SetText(std::to_string(*level + 1));
  engine::Log::Info("保存数据------------------- \n " + text);

  // Checked as it was written, by the reader, checker and solver of the level tool.
  const rules::Catalogue catalogue = RequireComponent<LoadItemDatabase>(RequireWithTag("ItemDatabase")).Kinds();
  rules::LevelVerdict verdict = rules::LevelVerdict::Of(
      std::make_shared<const engine::TextAsset>(engine::TextAsset{name, text}), catalogue, *level, kWaysCounted);
  if (const std::optional<rules::Problem>& finding = verdict.finding) {
    const std::string where = finding->line > 0 ? "line " + std::to_string(finding->line) + ": " : "";
    engine::Log::Info(std::to_string(*level) + ".csv: " + where + finding->message);
  }
  Tell(saveReport, Outcome::Saved, *level, std::move(verdict));

  // The level file read again: a new start and a new history.
  _nStep = 0;
  moves->StartHistory();
  RemoveGridItems();
  SetStartGrid();
  ListLevelStart();
  InitGrid();
}

void InvenGridManager::SaveFile(const std::string& strFile, const std::string& strContext) {
  // Written beside the target and renamed over it: a failed write leaves the old level whole.
  const std::string folder = std::filesystem::path(strFile).parent_path().string();
  if (!engine::Application::CreateDirectories(folder)) {
    throw std::runtime_error("Level not saved: cannot create the folder " + folder);
  }
  std::string error;
  if (!engine::SafeFile::Replace(strFile, strContext, &error)) {
    throw std::runtime_error("Level not saved: " + error);
  }
}
