/*
 * Sizes and paints a block object from its record and keeps the held block in place. The hand
 * lives in the current game's context, so all block objects share it. A block needs its record
 * from SetItemObject before SetSelectedItem can take it, since RecordOf throws on a block without
 * one.
 */
#include "Script/ItemObject/ItemScript.h"

#include "Rules/LevelRules.h"
#include "Script/GameContext.h"
#include "Script/GameFlow.h"
#include "Script/ItemObject/BlockArt.h"
#include "Script/ItemObject/BlockPalette.h"
#include "Script/InventoryGrid/InvenGridScript.h"
#include "Script/Misc/Require.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/SortingLayer.h"

engine::Ref<engine::GameObject>& ItemScript::selectedItem() { return CurrentGame().selectedItem; }
IntVector2& ItemScript::selectedItemSize() { return CurrentGame().selectedItemSize; }
bool& ItemScript::isDragging() { return CurrentGame().isDragging; }

namespace {

// Neighbouring blocks keep this much of a gap between them.
constexpr float kBlockGap = 5;
// The tutorial's block is drawn above the tutorial screen while it is being placed.
constexpr int kTutorialBlockSortingOrder = 11;

}  // namespace


void ItemScript::Awake() {
  // Read when the object is made, so even a block filled in the frame it was made has its size.
  slotSize = RequireComponent<InvenGridScript>(RequireWithTag("InvenPanel")).slotSize;
}

void ItemScript::Update() {
  // Update runs on every block object, but the hand is shared, so only the held block may act on
  // it.
  if (selectedItem() == &gameObject()) PlaceHeldBlock();
}

void ItemScript::PlaceHeldBlock() {
  // The slots call this too, possibly with an empty hand.
  if (!isDragging() || !selectedItem()) return;
  engine::RectTransform& rect = selectedItem()->transform();
  const auto& heldAreaCorner = CurrentGame().heldAreaCorner;
  // The callback may be unset, or set and return nothing; both cases fall through to following the
  // pointer.
  if (const auto corner = heldAreaCorner ? heldAreaCorner() : std::nullopt) {
    // With this pivot the position given is that of the block's own corner, not its centre. The
    // pointer branch sets the pivot back, because the same block switches between the two as it
    // moves.
    rect.SetPivot({0, 0});
    rect.SetPosition(*corner);
    return;
  }
  rect.SetPivot({0.5f, 0.5f});
  const engine::Vector2 pointer = engine::Input::mousePosition();
  rect.SetPosition({pointer.x, pointer.y, 0});
}

void ItemScript::SetItemObject(const ItemRef& passedItem) {
  // Checked before anything changes, so a null record throws with the old size and item intact.
  const ItemClass& record = Require(passedItem.get(), "the block record");
  // The gap is taken off once per block, not per slot: with slots of 100, a 2 by 1 block becomes
  // 195 by 95.
  transform().SetWidth(slotSize * record.Size.x - kBlockGap);
  transform().SetHeight(slotSize * record.Size.y - kBlockGap);
  item = passedItem;
  BlockArt::Show(RequireComponent<engine::Image>(gameObject()), record, slotSize);
}

void ItemScript::SetSelectedItem(engine::GameObject& obj) {
  // Read first, so an object without a record throws while the hand is still unchanged.
  const ItemClass& record = *RecordOf(obj);
  selectedItem() = obj;
  // A copy, so a later change to the record's Size does not alter it.
  selectedItemSize() = record.Size;
  isDragging() = true;
  MoveToLayer(obj, RequireWithTag("DragParent"));
  const GameFlow* game = FindGameManager();
  if (game && game->PlaysTutorial() && record.GlobalID == rules::kTutorialKind) {
    // The block may carry a layer from an earlier pick-up, so one is added only if absent.
    auto* layer = obj.GetComponent<engine::SortingLayer>();
    if (!layer) layer = obj.AddComponent<engine::SortingLayer>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(kTutorialBlockSortingOrder);
  }
}

void ItemScript::MoveToLayer(engine::GameObject& block, engine::GameObject& layer) {
  block.SetParent(&layer, true);
  block.transform().SetLocalScale({1, 1, 1});
}

void ItemScript::ResetSelectedItem() {
  // Only the hand is emptied; the block object stays where it is, and placing or returning it is
  // up to the caller.
  selectedItem() = nullptr;
  selectedItemSize() = IntVector2::Zero();
  isDragging() = false;
}

const ItemRef& ItemScript::RecordOf(const engine::GameObject& block) {
  const ItemRef& record = RequireComponent<ItemScript>(block).item;
  // The message is built only on failure: this runs every frame for the held block.
  if (!record) Require<ItemClass>(nullptr, "the record of block '" + block.name + "'");
  return record;
}

void ItemScript::OnPointerDown(engine::PointerEventData&) { engine::Log::Info("OnPointerDown !!!"); }

void ItemScript::OnPointerUp(engine::PointerEventData&) { engine::Log::Info("ItemScripts OnPointerUp"); }
