// The level editor mode: its switch, its own click handling (store, swap, pick up, with no win
// test) and the saving of the board as a level file.
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/InventoryGrid/SlotSectorScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/Require.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SafeFile.h"
#include "engine/Ui/InputField.h"

namespace {

// Slot test results.
constexpr int32_t kFree = 0;
constexpr int32_t kOneBlockUnder = 1;

constexpr int32_t kLowestLevelNumber = 1;
constexpr int32_t kHighestLevelNumber = 3000;
constexpr const char* kLevelFileHeader = "ID,SizeX,SizeY,SaveX,SaveY\n";

// A level name is a level number in plain decimal digits: no sign, blank or path character can
// steer the file out of the level folder.
std::optional<int32_t> LevelNumberOf(std::string_view name) {
  if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int32_t number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (error != std::errc() || number < kLowestLevelNumber || number > kHighestLevelNumber) return std::nullopt;
  return number;
}

struct StoredBlock {
  const ItemClass* record;
  IntVector2 anchor;
};

// The blocks lying on the board now, each once, by catalogue ID, then by anchor row and column.
std::vector<StoredBlock> BlocksOnBoard(const SlotGrid& grid, const engine::GameObject& dropParent) {
  std::vector<StoredBlock> blocks;
  std::vector<const engine::GameObject*> seen;
  for (int32_t x = 0; x < grid.columns(); ++x) {
    for (int32_t y = 0; y < grid.rows(); ++y) {
      const SlotScript& slot = RequireComponent<SlotScript>(grid.at(x, y).Require());
      const engine::GameObject* block = slot.storedItemObject.Get();
      if (!slot.isOccupied || !block || block->parent() != &dropParent) continue;
      if (std::find(seen.begin(), seen.end(), block) != seen.end()) continue;
      seen.push_back(block);
      blocks.push_back({ItemScript::RecordOf(*block).get(), slot.storedItemStartPos});
    }
  }
  std::stable_sort(blocks.begin(), blocks.end(), [](const StoredBlock& a, const StoredBlock& b) {
    if (a.record->GlobalID != b.record->GlobalID) return a.record->GlobalID < b.record->GlobalID;
    if (a.anchor.y != b.anchor.y) return a.anchor.y < b.anchor.y;
    return a.anchor.x < b.anchor.x;
  });
  return blocks;
}

std::string LevelFileText(const std::vector<StoredBlock>& blocks) {
  std::string text = kLevelFileHeader;
  for (const StoredBlock& block : blocks) {
    const ItemClass& record = *block.record;
    text += std::to_string(record.GlobalID) + "," + std::to_string(record.Size.x) + "," +
            std::to_string(record.Size.y) + "," + std::to_string(record._nSaveX) + "," +
            std::to_string(record._nSaveY) + "\n";
  }
  return text;
}

// A click with a block in hand: store it on free slots, or swap it with the one block under it.
void DropHeldBlock(InvenGridManager& board) {
  engine::GameObject& held = *ItemScript::selectedItem;
  if (board.checkState == kOneBlockUnder) {
    engine::GameObject& lifted = board.SwapItem(held).Require();
    ItemScript::SetSelectedItem(lifted);
    SlotSectorScript::sectorScript->PosOffset();  // the new block's own even-size shift
    board.ColorChangeLoop(SlotColorHighlights::Gray, board.otherItemSize, board.otherItemPos);
    board.RefrechColor(true);
    board.RemoveSelectedButton();
  } else if (board.checkState == kFree) {
    board.StoreItem(held, false);
    board.ColorChangeLoop(SlotColorHighlights::Blue, ItemScript::selectedItemSize, board.totalOffset);
    ItemScript::ResetSelectedItem();
    board.RemoveSelectedButton();
  }
  // Refused areas (Red) leave the block in hand.
}

// A click with an empty hand on a stored block: lift it into the hand.
void PickUpBlock(InvenGridManager& board) {
  const SlotScript& slot = RequireComponent<SlotScript>(*board.highlightedSlot);
  board.ColorChangeLoop(SlotColorHighlights::Gray, slot.storedItemSize, slot.storedItemStartPos);
  ItemScript::SetSelectedItem(board.GetItem(board.highlightedSlot).Require());
  SlotSectorScript::sectorScript->PosOffset();
  board.RefrechColor(true);
}

}  // namespace

void InvenGridManager::OnTogEditorChanged(bool isOn) {
  _bIsEditorMode = isOn;
  engine::Log::Info(isOn ? "True" : "False");
}

void InvenGridManager::OldLogicButtonUp() {
  if (!engine::Input::GetMouseButtonUp(0)) return;
  // Only a click on the board itself edits it. The highlighted slot outlives the pointer's stay
  // on the board, and acting on it would make every click on the designer's own buttons (save,
  // create, trash, the editor switch) lift or drop a block at the last slot hovered.
  if (!SlotSectorScript::sectorScript || !highlightedSlot) return;
  if (ItemScript::selectedItem) {
    if (!isOverEdge) DropHeldBlock(*this);
  } else if (RequireComponent<SlotScript>(*highlightedSlot).isOccupied) {
    PickUpBlock(*this);
  }
}

void InvenGridManager::SaveGridItem() {
  const std::string text = LevelFileText(BlocksOnBoard(slotGrid, dropParent.Require()));
  auto& nameField = RequireComponent<engine::InputField>(RequireNamed("InputFieldSaveName"));
  const std::string name = nameField.text();
  if (name.empty()) {
    engine::Log::Info("文件名称为空！！！");
    return;
  }
  const std::optional<int32_t> level = LevelNumberOf(name);
  if (!level) {
    engine::Log::Warning("Level not saved: \"" + name + "\" is not a level number from " +
                         std::to_string(kLowestLevelNumber) + " to " + std::to_string(kHighestLevelNumber));
    return;
  }
  SaveFile(engine::Application::persistentDataPath() + "/Resources/" + std::to_string(*level) + ".csv", text);
  // The loader keeps the texts it has read; forgetting them plays the saved level at once.
  engine::Resources::ClearCache();
  nameField.SetText(std::to_string(*level + 1));
  engine::Log::Info("保存数据------------------- \n " + text);

  _nStep = 0;
  RemoveGridItems();
  SetStartGrid();
  listManager->AddToList();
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
