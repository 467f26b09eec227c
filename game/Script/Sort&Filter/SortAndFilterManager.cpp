#include "Script/Sort&Filter/SortAndFilterManager.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/BlockPalette.h"
#include "Script/Misc/Require.h"
#include "Script/UI/LocalizedCaption.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace {

// The quality button's states, in the order its clicks advance them. They are keys of the string
// table: the caption shows their entries in the player's language.
constexpr std::array<const char*, 4> kQualityCaptions = {"All", "Normal+", "Magic+", "Rare"};

template <class Key>
ItemListRef SortedBy(const ItemListRef& list, Key key, bool descending) {
  auto sorted = std::make_shared<ItemList>(*list);
  std::stable_sort(sorted->begin(), sorted->end(), [&](const ItemRef& a, const ItemRef& b) {
    return descending ? key(*b) < key(*a) : key(*a) < key(*b);
  });
  return sorted;
}

ItemListRef Filtered(const ItemListRef& list, const std::function<bool(const ItemClass&)>& passes) {
  auto filtered = std::make_shared<ItemList>();
  std::copy_if(list->begin(), list->end(), std::back_inserter(*filtered),
               [&](const ItemRef& item) { return passes(*item); });
  return filtered;
}

}  // namespace

void SortAndFilterManager::RemapReferences(const engine::ReferenceMap& m) {
  m.Remap(listManager);
  for (auto& button : categoryButtons) m.Remap(button);
  m.Remap(selectedCatButton);
  m.Remap(qualityButtonImage);
  m.Remap(qualityButtonText);
}

ItemListRef SortAndFilterManager::SortList(const ItemListRef& list) const {
  const bool descending = sortTypeInt % 2 == 1;
  switch (sortTypeInt) {
    case 0:
    case 1: return SortedBy(list, [](const ItemClass& i) { return i.GlobalID; }, descending);
    case 2:
    case 3: return SortedBy(list, [](const ItemClass& i) { return i.Level; }, descending);
    case 4:
    case 5: return SortedBy(list, [](const ItemClass& i) { return i.qualityInt; }, descending);
    case 6:
    case 7: return SortedBy(list, [](const ItemClass& i) -> const std::string& { return i.TypeName; }, descending);
    default: return list;
  }
}

ItemListRef SortAndFilterManager::FilterByClass(const ItemListRef& list) const {
  if (catFilterInt == 0) return list;
  const int32_t category = catFilterInt - 1;
  return Filtered(list, [category](const ItemClass& i) { return i.CategoryID == category; });
}

ItemListRef SortAndFilterManager::FilterByQuality(const ItemListRef& list) const {
  if (qualityFilterInt == 0) return list;
  const int32_t minimum = qualityFilterInt;
  return Filtered(list, [minimum](const ItemClass& i) { return i.qualityInt >= minimum; });
}

void SortAndFilterManager::FilterList(const ItemListRef& list) {
  filteredList = FilterByQuality(FilterByClass(list));
  listManager->PopulateList(filteredList);
}

void SortAndFilterManager::SortAndFilterList() {
  sortedList = SortList(listManager->currentItemList);
  listManager->currentItemList = sortedList;
  FilterList(sortedList);
}

void SortAndFilterManager::AddItemToList(const ItemRef& item) {
  listManager->currentItemList->push_back(item);
  SortAndFilterList();
}

void SortAndFilterManager::AddToList() {
  sortedList = SortList(listManager->startItemList);
  listManager->currentItemList = sortedList;
  listManager->PopulateList(sortedList);
}

void SortAndFilterManager::OnSortTypeChange(int32_t index) {
  sortTypeInt = index;
  sortedList = SortList(listManager->currentItemList);
  listManager->currentItemList = sortedList;
  filteredList = SortList(filteredList);
  listManager->PopulateList(filteredList);
}

void SortAndFilterManager::ClassFilterChange(int32_t type) {
  const engine::Ref<engine::GameObject>& pressed = categoryButtons.at(static_cast<size_t>(type));
  if (pressed == selectedCatButton) return;
  catFilterInt = type;
  RequireComponent<engine::CanvasGroup>(*pressed).SetAlpha(1);
  RequireComponent<engine::CanvasGroup>(*selectedCatButton).SetAlpha(0.5f);
  selectedCatButton = pressed;
  FilterList(sortedList);
}

void SortAndFilterManager::QualityButtonClick() {
  if (qualityFilterInt >= 0 && qualityFilterInt < static_cast<int32_t>(kQualityCaptions.size())) {
    qualityFilterInt = (qualityFilterInt + 1) % static_cast<int32_t>(kQualityCaptions.size());
    LocalizedCaption::Of(*qualityButtonText).Show(kQualityCaptions[qualityFilterInt]);
  }
  if (auto tint = BlockPalette::Quality(qualityFilterInt)) qualityButtonImage->SetColor(*tint);
  FilterList(sortedList);
}
