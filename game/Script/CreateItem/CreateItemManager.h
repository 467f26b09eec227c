// The designer's creation tool: makes a block of a chosen or random kind, level and quality and
// either hands it to the pointer or puts it into the item list. Its handlers are bound to the
// controls of the designer panel.
#pragma once

#include <cstdint>
#include <string>

#include "Script/ItemObject/ItemClass.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace engine
class BlockMoves;
class ItemListManager;
class LoadItemDatabase;
class ObjectPoolScript;
class SortAndFilterManager;

class CreateItemManager : public engine::Cloneable<CreateItemManager> {
 public:
  engine::Ref<LoadItemDatabase> itemDB;
  engine::Ref<ObjectPoolScript> itemEquipPool;
  engine::Ref<ItemListManager> listManager;
  engine::Ref<BlockMoves> moves;
  engine::Ref<SortAndFilterManager> sortManager;
  engine::Ref<engine::Dropdown> nameDropdown;
  int32_t selectedID = 0;
  bool isRandomType = false;
  engine::Ref<engine::Slider> lvlSlider;
  engine::Ref<engine::InputField> lvlInput;
  engine::Ref<engine::Toggle> randomLvlToggle;
  int32_t selectedLvl = 1;
  bool isRandomLvl = false;
  engine::Ref<engine::Slider> qualitySlider;
  engine::Ref<engine::Toggle> randomQualityToggle;
  engine::Ref<engine::Text> qualityText;
  engine::Ref<engine::GameObject> QualityPanel;  // dimmed while the quality is drawn at random
  int32_t selectedQuality = 0;
  bool isRandomQuality = false;
  engine::Ref<engine::Button> createButton;
  engine::Ref<engine::Button> randomButton;
  engine::Ref<engine::Toggle> addToListToggle;
  bool willAddToList = false;
  ItemRef item = std::make_shared<ItemClass>();  // template record, refreshed on button hover

  void Start() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  // --- control handlers
  void OnNameDropdownChange(int index);
  void OnRandomTypeToggle(bool isToggled);
  void OnLvlSliderChange(float value);
  void OnLvlInputChange(const std::string& value);
  void OnRandomLvlToggleChange(bool isToggled);
  void OnQualitySliderChange(float value);
  void OnRandomQualityToggleChange(bool isToggled);
  void CreateItem();
  void RandomItem();
  void AddToListToggle(bool isToggled);
  void ButtonEnter();
  void ButtonExit();

  // Delivers a new block: into the list, or into the hand.
  void SpawnOrAddItem(const ItemRef& passedItem);

 private:
  void FillTemplateFromChoices();
};
