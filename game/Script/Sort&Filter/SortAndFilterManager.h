// Decides the order and the selection of loose blocks the item list shows: eight sort orders,
// a category filter and a minimum-quality filter. Blocks that go back into the list enter here.
#pragma once

#include <cstdint>
#include <vector>

#include "Script/ItemObject/ItemClass.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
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

  void RemapReferences(const engine::ReferenceMap& m) override;

  // A new stably sorted list; the given list itself for a sort type outside 0..7.
  ItemListRef SortList(const ItemListRef& list) const;
  ItemListRef FilterByClass(const ItemListRef& list) const;
  ItemListRef FilterByQuality(const ItemListRef& list) const;
  void FilterList(const ItemListRef& list);
  void SortAndFilterList();
  void AddItemToList(const ItemRef& item);
  void AddToList();

  // --- control handlers
  void OnSortTypeChange(int32_t index);
  void ClassFilterChange(int32_t type);
  void QualityButtonClick();
};
