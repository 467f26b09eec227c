#include "Scene/SlotTemplate.h"

#include <memory>

#include "Scene/UiParts.h"
#include "Script/InventoryGrid/SlotColorHighlights.h"
#include "Script/InventoryGrid/SlotHighlight.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/InventoryGrid/SlotSectorScript.h"
#include "engine/Resources.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/SortingLayer.h"
#include "engine/Ui/Text.h"

namespace {

constexpr float kSlotSize = 100;
constexpr float kLabelFontSize = 14;
// The coordinates help level designers only: barely visible over the slot art.
constexpr engine::Color kLabelColor{0.2f, 0.22f, 0.28f, 0.25f};

struct Quarter {
  int32_t quadNum;
  engine::Vector2 anchorMin, anchorMax;
};

// 1 upper left, 2 upper right, 3 lower left, 4 lower right.
constexpr Quarter kQuarters[] = {
    {1, {0, 0.5f}, {0.5f, 1}},
    {2, {0.5f, 0.5f}, {1, 1}},
    {3, {0, 0}, {0.5f, 0.5f}},
    {4, {0.5f, 0}, {1, 0.5f}},
};

// The mark of the held block's test, over the whole slot, on its own layer above the hand.
void AddHighlightMark(engine::GameObject& slot, engine::Image& art) {
  auto& highlight = *slot.AddComponent<SlotHighlight>();
  highlight.art = &art;
  highlight.fitMark = engine::Resources::LoadSprite("Image/ui/mark_fit");
  highlight.swapMark = engine::Resources::LoadSprite("Image/ui/mark_swap");
  highlight.noFitMark = engine::Resources::LoadSprite("Image/ui/mark_nofit");
  highlight.fitMarkStrong = engine::Resources::LoadSprite("Image/ui/mark_fit_strong");
  highlight.swapMarkStrong = engine::Resources::LoadSprite("Image/ui/mark_swap_strong");
  highlight.noFitMarkStrong = engine::Resources::LoadSprite("Image/ui/mark_nofit_strong");
  engine::GameObject& mark = AddFilledChild(slot, "Mark");
  highlight.mark = &AddImage(mark, "Image/ui/mark_fit");
  highlight.mark->raycastTarget = false;
  auto& layer = *mark.AddComponent<engine::SortingLayer>();
  layer.SetOverrideSorting(true);
  layer.SetSortingOrder(SlotHighlight::kMarkSortingOrder);
  mark.SetActive(false);
}

std::unique_ptr<engine::GameObject> BuildSlot() {
  auto slot = std::make_unique<engine::GameObject>("Slot");
  // The board places slots by their lower left corner.
  slot->transform().SetAnchors({0, 0}, {0, 0});
  slot->transform().SetPivot({0, 0});
  slot->transform().SetSizeDelta({kSlotSize, kSlotSize});
  engine::Image& art = AddImage(*slot, "Image/ui/slot", SlotColorHighlights::Gray.ToColor());
  art.raycastTarget = false;  // the sectors take the pointer
  auto& script = *slot->AddComponent<SlotScript>();
  AddHighlightMark(*slot, art);

  engine::GameObject& label = AddPlacedChild(*slot, "text", {{0, 1}, {0, 1}, {0, 1}, {6, -4}, {60, 20}});
  engine::Text& text = AddText(label, "", kLabelFontSize, engine::TextAlignX::Left);
  text.SetColor(kLabelColor);
  script.text = text;
  label.SetActive(false);  // the designer's panel shows the coordinates

  for (const Quarter& quarter : kQuarters) {
    engine::GameObject& sector = AddPlacedChild(
        *slot, "Sector" + std::to_string(quarter.quadNum), {quarter.anchorMin, quarter.anchorMax, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    AddImage(sector, "", engine::Color::Clear());  // invisible, but a raycast target
    auto& sectorScript = *sector.AddComponent<SlotSectorScript>();
    sectorScript.slotParent = slot.get();
    sectorScript.QuadNum = quarter.quadNum;
  }
  return slot;
}

}  // namespace

void RegisterSlotTemplate() { engine::Resources::RegisterTemplate(kSlotTemplatePath, BuildSlot); }
