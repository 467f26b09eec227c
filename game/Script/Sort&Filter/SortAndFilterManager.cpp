/*
 * Turns the full record list into the one on screen in two steps: SortList orders currentItemList,
 * then Shown cuts it down to filteredList, which goes to PopulateList. Sorting writes its result
 * back to currentItemList and sortedList, while filtering leaves both whole, so loosening a filter
 * brings records back. The control handlers put a held block back before they store a choice and
 * rebuild the list. Awake has to read the stored choices before Start builds the first list with
 * them.
 */
#include "Script/Sort&Filter/SortAndFilterManager.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Rules/LevelRules.h"
#include "Script/GameFlow.h"
#include "Script/Holdings/ListMoves.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/BlockPalette.h"
#include "Script/Misc/Require.h"
#include "Script/Misc/StoredInt.h"
#include "Script/UI/LocalizedCaption.h"
#include "Script/UI/NewTable.h"
#include "engine/Collator.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace {

// The quality button's states, in the order its clicks advance them. They are keys of the string
// table: the caption shows their entries in the player's language.
constexpr std::array<const char*, 4> kQualityCaptions = {"All", "Normal+", "Magic+", "Rare"};
// The highest stored quality has to index the last caption: four captions need a max of 3. A
// caption added without raising max stops the build here.
static_assert(static_cast<size_t>(kStoredQualityFilter.max) + 1 == kQualityCaptions.size());
constexpr float kUnselectedAlpha = 0.5f;

// The player's choices are saved the moment they are made.
void Keep(const StoredInt& stored, int32_t value) {
  engine::PlayerPrefs::SetInt(stored.key, value);
  engine::PlayerPrefs::Save();
}

template <class Key>
ItemListRef SortedBy(const ItemListRef& list, Key key, bool descending) {
  // Copies the list, not the records behind its references, so the caller's list keeps its own
  // order.
  auto sorted = std::make_shared<ItemList>(*list);
  std::stable_sort(sorted->begin(), sorted->end(), [&](const ItemRef& a, const ItemRef& b) {
    // Descending swaps the operands instead of negating the result. A negated less-than is true
    // for equal keys, which breaks the strict ordering std::stable_sort requires. Levels 2, 5, 2
    // become 5, 2, 2 with the two 2s still in their former order.
    return descending ? key(*b) < key(*a) : key(*a) < key(*b);
  });
  return sorted;
}

// The names the player reads, in the order of the player's language; equal names by catalogue
// identifier.
ItemListRef SortedByName(const ItemListRef& list, bool descending) {
  const engine::Locale* locale = engine::LocalizationSettings::SelectedLocale();
  const std::string language = locale ? locale->code : "en";
  const engine::Collator& collator = engine::Collator::Current();
  std::vector<std::pair<std::string, ItemRef>> named;
  named.reserve(list->size());
  // Each name is fetched once here, so the many comparisons of the sort need no string-table
  // lookup of their own.
  for (const ItemRef& item : *list) named.emplace_back(NewTableText(item->TypeName), item);
  std::stable_sort(named.begin(), named.end(), [&](const auto& a, const auto& b) {
    const int order = collator.Compare(language, a.first, b.first);
    // Stands before the direction is looked at, so equal names run by rising GlobalID in a
    // descending sort too.
    if (order == 0) return a.second->GlobalID < b.second->GlobalID;
    return descending ? order > 0 : order < 0;
  });
  auto sorted = std::make_shared<ItemList>();
  sorted->reserve(named.size());
  for (auto& [name, item] : named) sorted->push_back(std::move(item));
  return sorted;
}

ItemListRef Filtered(const ItemListRef& list, const std::function<bool(const ItemClass&)>& passes) {
  auto filtered = std::make_shared<ItemList>();
  std::copy_if(list->begin(), list->end(), std::back_inserter(*filtered),
               [&](const ItemRef& item) { return passes(*item); });
  return filtered;
}

}  // namespace

void SortAndFilterManager::Awake() {
  sortTypeInt = kStoredSortType.Read();
  catFilterInt = kStoredCategoryFilter.Read();
  // The stored value may lie beyond the buttons present: with five buttons 0 to 4 are kept, and 5
  // falls back to 0, which shows every category.
  if (catFilterInt >= static_cast<int32_t>(categoryButtons.size())) catFilterInt = 0;
  qualityFilterInt = kStoredQualityFilter.Read();
}

void SortAndFilterManager::Start() { AddToList(); }

void SortAndFilterManager::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(listManager);
  visit(sortDropdown);
  visit(categoryButtons);
  visit(selectedCatButton);
  visit(qualityButtonImage);
  visit(qualityButtonText);
}

void SortAndFilterManager::OnEnable() {
  // Names sorted in one language are no order in another.
  localeChanged_ = engine::LocalizationSettings::OnLocaleChanged([this] {
    // IDs, levels and qualities do not depend on the language, so the other sort types need no
    // rebuild.
    if (IsNameSort()) SortAndFilterList();
  });
}

// The callback captures a bare this, so the subscription must not outlast the time the component
// is enabled.
void SortAndFilterManager::OnDisable() { localeChanged_ = {}; }

bool SortAndFilterManager::IsNameSort() const { return sortTypeInt == 6 || sortTypeInt == 7; }

ItemListRef SortAndFilterManager::SortList(const ItemListRef& list) const {
  // Each key has an even type for ascending and the next odd one for descending: 4 sorts by
  // quality upwards, 5 by the same key downwards.
  const bool descending = sortTypeInt % 2 == 1;
  switch (sortTypeInt) {
    case 0:
    case 1: return SortedBy(list, [](const ItemClass& i) { return i.GlobalID; }, descending);
    case 2:
    case 3: return SortedBy(list, [](const ItemClass& i) { return i.Level; }, descending);
    case 4:
    case 5: return SortedBy(list, [](const ItemClass& i) { return i.qualityInt; }, descending);
    case 6:
    case 7: return SortedByName(list, descending);
    default: return list;
  }
}

// With nothing to filter the given list itself comes back, not a copy. filteredList can therefore
// be the same object as currentItemList, and changing one in place changes the other.
ItemListRef SortAndFilterManager::FilterByClass(const ItemListRef& list) const {
  if (catFilterInt == 0) return list;
  const int32_t category = catFilterInt - 1;
  return Filtered(list, [category](const ItemClass& i) { return i.CategoryID == category; });
}

ItemListRef SortAndFilterManager::FilterByQuality(const ItemListRef& list) const {
  if (qualityFilterInt == 0) return list;
  // A lower bound, not a match: 2 keeps records with a qualityInt of 2 and above.
  const int32_t minimum = qualityFilterInt;
  return Filtered(list, [minimum](const ItemClass& i) { return i.qualityInt >= minimum; });
}

bool SortAndFilterManager::TutorialShown() const {
  // Without a game manager no tutorial is assumed, and the player's filters apply.
  const GameFlow* game = FindGameManager();
  return game && game->PlaysTutorial();
}

ItemListRef SortAndFilterManager::Shown(const ItemListRef& list) const {
  // The tutorial works with its one piece, whatever order and filters the player chose.
  if (TutorialShown()) {
    return Filtered(list, [](const ItemClass& i) { return i.GlobalID == rules::kTutorialKind; });
  }
  return FilterByQuality(FilterByClass(list));
}

// Expects a list that is already sorted: the filters keep the relative order of what they let
// through, and nothing here sorts again.
void SortAndFilterManager::FilterList(const ItemListRef& list) {
  filteredList = Shown(list);
  ShowChoices();
  listManager->PopulateList(filteredList);
}

void SortAndFilterManager::ShowChoices() {
  // On the tutorial level nothing the controls could say is in force: they show the plain order,
  // every category and every quality, and cannot be used.
  const bool tutorial = TutorialShown();
  // The zeros are local. The fields and the stored preferences keep the player's choices, which
  // are in force again once the tutorial is over.
  const int32_t sort = tutorial ? 0 : sortTypeInt;
  const int32_t category = tutorial ? 0 : catFilterInt;
  const int32_t quality = tutorial ? 0 : qualityFilterInt;
  if (sortDropdown) {
    // Set without notice because this is a refresh, not a choice. A listener passing it on to
    // OnSortTypeChange would overwrite the stored order, on the tutorial level with 0.
    sortDropdown->SetValueWithoutNotify(sort);
    sortDropdown->SetInteractable(!tutorial);
  }
  for (size_t i = 0; i < categoryButtons.size(); ++i) {
    auto& group = RequireComponent<engine::CanvasGroup>(*categoryButtons[i]);
    group.SetAlpha(static_cast<int32_t>(i) == category ? 1 : kUnselectedAlpha);
    group.interactable = !tutorial;
  }
  if (category >= 0 && category < static_cast<int32_t>(categoryButtons.size())) {
    // ClassFilterChange ignores a press on this button, so it has to follow the category the
    // controls show.
    selectedCatButton = categoryButtons[static_cast<size_t>(category)];
  }
  if (quality >= 0 && quality < static_cast<int32_t>(kQualityCaptions.size())) {
    LocalizedCaption::Of(*qualityButtonText).Show(kQualityCaptions[quality]);
  }
  // A quality without a palette colour leaves the image in the colour it had.
  if (auto tint = BlockPalette::Quality(quality)) qualityButtonImage->SetColor(*tint);
  if (auto* button = qualityButtonImage->gameObject().GetComponent<engine::Button>()) button->SetInteractable(!tutorial);
}

// Takes currentItemList in the order it has and does not call PopulateList, so the buttons on
// screen stay as they are.
void SortAndFilterManager::RefreshShown() { filteredList = Shown(listManager->currentItemList); }

void SortAndFilterManager::SortAndFilterList() {
  sortedList = SortList(listManager->currentItemList);
  // From here both names point to one list object, so a record appended through currentItemList is
  // in sortedList as well.
  listManager->currentItemList = sortedList;
  FilterList(sortedList);
}

void SortAndFilterManager::AddItemToList(const ItemRef& item) {
  // Appended last, and the sort is stable, so by level a new level 3 record lands behind the level
  // 3 records already there. Under a name sort GlobalID settles ties instead.
  listManager->currentItemList->push_back(item);
  SortAndFilterList();
}

void SortAndFilterManager::AddToList() {
  engine::Log::Info("AddToList ！！！");
  listManager->currentItemList = listManager->LevelStartRecords();
  SortAndFilterList();
}

// A held block goes back before the list changes under it.
void SortAndFilterManager::PutHeldBlockBack() const {
  if (listManager && listManager->moves) listManager->moves->PutHeldBlockBack();
}

void SortAndFilterManager::OnSortTypeChange(int32_t index) {
  // Comes before the sort, so that a record this returns to the list is sorted along with the
  // others.
  PutHeldBlockBack();
  sortTypeInt = index;
  Keep(kStoredSortType, index);
  sortedList = SortList(listManager->currentItemList);
  listManager->currentItemList = sortedList;
  // A new order does not change which records pass, so the selection is sorted as it stands and no
  // filter runs again.
  filteredList = SortList(filteredList);
  listManager->PopulateList(filteredList);
}

void SortAndFilterManager::ClassFilterChange(int32_t type) {
  // at() throws for a position without a button, before anything has been changed or stored.
  const engine::Ref<engine::GameObject>& pressed = categoryButtons.at(static_cast<size_t>(type));
  // Returns ahead of PutHeldBlockBack, so pressing the category already shown leaves a held block
  // in the hand.
  if (pressed == selectedCatButton) return;
  PutHeldBlockBack();
  catFilterInt = type;
  Keep(kStoredCategoryFilter, type);
  // Starts from the full sorted list. Filtering filteredList again would find nothing when going
  // from one category to another.
  FilterList(sortedList);
}

void SortAndFilterManager::QualityButtonClick() {
  PutHeldBlockBack();
  if (qualityFilterInt >= 0 && qualityFilterInt < static_cast<int32_t>(kQualityCaptions.size())) {
    // The remainder closes the circle: 0, 1, 2, 3, then (3 + 1) % 4 = 0, which lets every quality
    // through again.
    qualityFilterInt = (qualityFilterInt + 1) % static_cast<int32_t>(kQualityCaptions.size());
    Keep(kStoredQualityFilter, qualityFilterInt);
  }
  FilterList(sortedList);
}
