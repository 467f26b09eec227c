/*
 * Builds the open list under the topmost ancestor of the drop-down, in a sorting layer of its own.
 * The blocker is added before the panel, so the panel draws above it and is hit first. Clicks on
 * the blocker and on the items both reach the drop-down through a Ref and close the list; an item
 * also sets the value.
 */
#include "DropdownList.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/SortingLayer.h"
#include "engine/Ui/Text.h"

namespace engine {
namespace {

constexpr float kLabelInset = 12;

void Stretch(RectTransform& rect) {
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
}

// A row at the top of its parent, `index` rows down.
void PlaceRow(RectTransform& rect, int index, float height) {
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({0, height});
  // y grows upward, so rows get negative offsets: row 2 of height 30 has its top 60 units below
  // the parent's top.
  rect.SetAnchoredPosition({0, -index * height});
}

GameObject& TopOf(GameObject& object) {
  GameObject* top = &object;
  while (top->parent()) top = top->parent();
  return *top;
}

void AddItem(GameObject& content, Dropdown& dropdown, int index, float height) {
  const DropdownListStyle& style = dropdown.listStyle;
  const std::string& caption = dropdown.options()[index].text;
  GameObject* item = content.AddChild("Item " + std::to_string(index) + ": " + caption);
  PlaceRow(item->transform(), index, height);
  auto* background = item->AddComponent<Image>();
  background->SetColor(index == dropdown.value() ? style.selectedItemColor : style.itemColor);
  auto* button = item->AddComponent<Button>();
  // The listener looks the drop-down up at click time, so one that is gone by then is skipped.
  button->onClick.AddListener([owner = Ref<Dropdown>(dropdown), index] {
    if (Dropdown* d = owner.Get()) {
      // Closed first, so onValueChanged listeners run after the list was dismissed.
      d->Hide();
      d->SetValue(index);
    }
  });

  GameObject* labelObject = item->AddChild("Item Label");
  RectTransform& labelRect = labelObject->transform();
  Stretch(labelRect);
  // With stretched anchors the size delta adds to the parent's width: -24 makes the label 24 units
  // narrower than its item.
  labelRect.SetSizeDelta({-2 * kLabelInset, 0});
  auto* label = labelObject->AddComponent<Text>();
  // The label takes no hits, so the item's background below it is what the pointer finds.
  label->raycastTarget = false;
  label->SetText(caption);
  label->SetFontSize(style.fontSize);
  label->SetColor(style.textColor);
  label->SetAlignment(TextAlignX::Left, TextAlignY::Middle);
  label->SetAutoShrink(true);
}

}  // namespace

GameObject* DropdownList::Build(Dropdown& dropdown) {
  const DropdownListStyle& style = dropdown.listStyle;
  GameObject& top = TopOf(dropdown.gameObject());
  GameObject* list = top.AddChild("Dropdown List");
  Stretch(list->transform());
  auto* layer = list->AddComponent<SortingLayer>();
  layer->SetOverrideSorting(true);
  layer->SetSortingOrder(Dropdown::kListSortingOrder);

  GameObject* blocker = list->AddChild("Blocker");
  Stretch(blocker->transform());
  blocker->AddComponent<Image>()->SetColor(Color::Clear());
  blocker->AddComponent<Button>()->onClick.AddListener([owner = Ref<Dropdown>(dropdown)] {
    if (Dropdown* d = owner.Get()) d->Hide();
  });

  // Geometry in world units (screen pixels); the list's own units are the top object's.
  const float scale = std::max(1e-6f, top.transform().lossyScale().y);
  const Rect field = dropdown.transform().worldRect();
  const Rect area = top.transform().worldRect();
  const int count = static_cast<int>(dropdown.options().size());
  // The field is measured in screen pixels, so its height is divided by the scale to give canvas
  // units.
  const float itemHeight = style.itemHeight > 0 ? style.itemHeight : field.height / scale;
  const float wanted = count * itemHeight * scale;
  const float below = field.y - area.y, above = area.yMax() - field.yMax();
  // Down is chosen when the list fits there or that side is no smaller. With 300 pixels below, 650
  // above and 400 wanted, it opens upward at the full 400.
  const bool downward = wanted <= below || below >= above;
  const float height = std::min(wanted, downward ? below : above);

  GameObject* panel = list->AddChild("Panel");
  RectTransform& panelRect = panel->transform();
  // The pivot lies on the edge that touches the field: the panel's top when it opens down, its
  // bottom when it opens up.
  panelRect.SetPivot({0, downward ? 1.0f : 0.0f});
  panelRect.SetSizeDelta({field.width / scale, height / scale});
  panelRect.SetPosition({field.x, downward ? field.y : field.yMax()});
  auto* panelImage = panel->AddComponent<Image>();
  panelImage->SetColor(style.panelColor);
  if (style.panelSprite) {
    panelImage->SetSprite(style.panelSprite);
    panelImage->type = ImageType::Sliced;
  }

  GameObject* content = panel->AddChild("Content");
  // The content keeps the full height of all rows, so a panel cut short by the screen can scroll
  // over it.
  PlaceRow(content->transform(), 0, count * itemHeight);
  for (int i = 0; i < count; ++i) AddItem(*content, dropdown, i, itemHeight);

  auto* scroll = panel->AddComponent<ScrollRect>();
  scroll->content = &content->transform();
  scroll->horizontal = false;
  scroll->vertical = true;
  scroll->scrollSensitivity = itemHeight;
  // Opened near the chosen item.
  if (count > 1) scroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(dropdown.value()) / (count - 1));
  return list;
}

}  // namespace engine
