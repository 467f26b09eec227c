// Decides the order and the selection of loose blocks the item list shows: eight sort orders,
// a category filter and a minimum-quality filter, kept as preferences and saved when the player
// changes them, and shown by the controls. Every list the level shows comes through here, the
// one a level starts with included; the tutorial level shows its one piece whatever the choices.
// Blocks that go back into the list enter here.
#pragma once

#include <cstdint>
#include <vector>

#include "Script/ItemObject/ItemClass.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Subscription.h"

namespace engine {
class Dropdown;
class Image;
class Text;
}  // namespace engine
class ItemListManager;

class SortAndFilterManager : public engine::Cloneable<SortAndFilterManager> {
 public:
  engine::Ref<ItemListManager> listManager;
  // Position 0 shows every category, position k (k >= 1) category k - 1.
  std::vector<engine::Ref<engine::GameObject>> categoryButtons;
  engine::Ref<engine::GameObject> selectedCatButton;
  int32_t catFilterInt = 0;
  engine::Ref<engine::Image> qualityButtonImage;
  engine::Ref<engine::Text> qualityButtonText;
  int32_t qualityFilterInt = 0;  // minimum quality; 0 lets everything through
  ItemListRef filteredList = std::make_shared<ItemList>();
  ItemListRef sortedList = std::make_shared<ItemList>();
  int32_t sortTypeInt = 0;  // 0..7: ID, level, quality, name, each ascending then descending
  engine::Ref<engine::Dropdown> sortDropdown;  // shows the sort type

  // Reads the stored choices.
  void Awake() override;
  // The level's list, whether the board's start ran before this one or runs after.
  void Start() override;
  // While enabled, a name sort is made again whenever the player picks another language.
  void OnEnable() override;
  void OnDisable() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  // A new stably sorted list; the given list itself for a sort type outside 0..7. Names sort as
  // the player reads them, with the collation of the selected language, equal names by
  // catalogue identifier.
  ItemListRef SortList(const ItemListRef& list) const;
  ItemListRef FilterByClass(const ItemListRef& list) const;
  ItemListRef FilterByQuality(const ItemListRef& list) const;
  void FilterList(const ItemListRef& list);
  // The records changed without a rebuild of the buttons (a block taken out while its button
  // waits, and put back): the shown selection follows them.
  void RefreshShown();
  void SortAndFilterList();
  void AddItemToList(const ItemRef& item);
  // The level's list rebuilt from the start list, sorted and filtered.
  void AddToList();

  // --- control handlers
  void OnSortTypeChange(int32_t index);
  void ClassFilterChange(int32_t type);
  void QualityButtonClick();

 private:
  bool IsNameSort() const;
  bool TutorialShown() const;
  // The controls show the order and filters in force.
  void ShowChoices();

  engine::Subscription localeChanged_;  // while enabled
  void PutHeldBlockBack() const;
  // What the list shows of `list`: the tutorial's one piece, or what passes the filters.
  ItemListRef Shown(const ItemListRef& list) const;
};
