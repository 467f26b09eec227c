#include "Script/CreateItem/CreateItemManager.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Script/CreateItem/LoadItemDatabase.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "Script/Misc/Require.h"
#include "Script/Sort&Filter/SortAndFilterManager.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Parse.h"
#include "engine/Time.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/InputField.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"

namespace {

// Random draws, each over a half-open range.
constexpr int32_t kRandomIDEnd = 18;  // the eighteen catalogue kinds
constexpr int32_t kRandomLevelBegin = 1;
constexpr int32_t kRandomLevelEnd = 101;
constexpr int32_t kRandomQualityEnd = 4;

constexpr engine::Color kQualityPanelDimmed = engine::Color::FromBytes(200, 200, 200, 128);
constexpr engine::Color kQualityPanelNormal = engine::Color::FromBytes(255, 255, 255, 255);

std::string Localized(const std::string& key) {
  return engine::LocalizationSettings::GetLocalizedString("NewTable", key);
}

// Towards zero, within 32 bits: a slider only gives values in its range, but the conversion
// must never leave it.
int32_t TruncatedToInt(float value) {
  if (std::isnan(value)) return 0;
  constexpr float kLowest = -2147483648.0f;
  constexpr float kBeyondHighest = 2147483648.0f;
  if (value <= kLowest) return std::numeric_limits<int32_t>::min();
  if (value >= kBeyondHighest) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::trunc(value));
}

// The slider's value as text: whole numbers without decimals, others in their shortest form.
std::string SliderValueText(float value) {
  return engine::FormatFloat(value);
}

std::string QualityName(int32_t quality) {
  ItemClass probe;
  probe.qualityInt = quality;
  const std::string name = probe.GetQualityStr();
  return name.empty() ? name : Localized(name);
}

}  // namespace

void CreateItemManager::Start() {
  std::vector<std::string> captions;
  for (const std::string& typeName : itemDB->TypeNameList) captions.push_back(Localized(typeName));
  nameDropdown->AddOptions(captions);  // an option's position is its catalogue ID
  lvlInput->SetText("1");
  ItemClass::SetItemValues(*item, 0, 1, 0, 0, 0, 0, 0);
  qualityText->SetText(QualityName(selectedQuality));  // named before the slider first moves
}

void CreateItemManager::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(itemDB);
  visit(itemEquipPool);
  visit(listManager);
  visit(moves);
  visit(sortManager);
  visit(nameDropdown);
  visit(lvlSlider);
  visit(lvlInput);
  visit(randomLvlToggle);
  visit(qualitySlider);
  visit(randomQualityToggle);
  visit(qualityText);
  visit(QualityPanel);
  visit(createButton);
  visit(randomButton);
  visit(addToListToggle);
}

void CreateItemManager::OnNameDropdownChange(int index) { selectedID = index; }

void CreateItemManager::OnRandomTypeToggle(bool isToggled) {
  nameDropdown->SetInteractable(!isToggled);
  isRandomType = isToggled;
  if (!isToggled) selectedID = nameDropdown->value();
}

void CreateItemManager::OnLvlSliderChange(float value) {
  selectedLvl = TruncatedToInt(value);
  // Without notifying: the field's own handler would only set the slider back to this value.
  lvlInput->SetTextWithoutNotify(SliderValueText(value));
}

void CreateItemManager::OnLvlInputChange(const std::string& value) {
  if (value.empty()) {
    selectedLvl = 0;
  } else if (!engine::TryParseInt32(value, selectedLvl)) {
    return;  // half-typed text keeps the last level
  }
  // Without notifying: the slider clamps to its range and would write that back into the field
  // while the designer is still typing.
  lvlSlider->SetValueWithoutNotify(static_cast<float>(selectedLvl));
}

void CreateItemManager::OnRandomLvlToggleChange(bool isToggled) {
  lvlSlider->SetInteractable(!isToggled);
  lvlInput->SetInteractable(!isToggled);
  isRandomLvl = isToggled;
  if (!isToggled) selectedLvl = TruncatedToInt(lvlSlider->value());
}

void CreateItemManager::OnQualitySliderChange(float value) {
  selectedQuality = TruncatedToInt(value);
  qualityText->SetText(QualityName(selectedQuality));
}

void CreateItemManager::OnRandomQualityToggleChange(bool isToggled) {
  qualitySlider->SetInteractable(!isToggled);
  RequireComponent<engine::Image>(QualityPanel.Require())
      .SetColor(isToggled ? kQualityPanelDimmed : kQualityPanelNormal);
  isRandomQuality = isToggled;
  if (!isToggled) selectedQuality = TruncatedToInt(qualitySlider->value());
}

void CreateItemManager::CreateItem() {
  // Drawn values stay in the fields; the controls keep showing the designer's choice.
  if (isRandomType) selectedID = engine::Random::Range(0, kRandomIDEnd);
  if (isRandomLvl) selectedLvl = engine::Random::Range(kRandomLevelBegin, kRandomLevelEnd);
  if (isRandomQuality) selectedQuality = engine::Random::Range(0, kRandomQualityEnd);
  auto record = std::make_shared<ItemClass>(*item);
  ItemClass::SetItemValues(*record, selectedID, selectedLvl, selectedQuality, 0, 0, 0, 0);
  SpawnOrAddItem(record);
}

void CreateItemManager::RandomItem() {
  const int32_t id = engine::Random::Range(0, kRandomIDEnd);
  const int32_t level = engine::Random::Range(kRandomLevelBegin, kRandomLevelEnd);
  const int32_t quality = engine::Random::Range(0, kRandomQualityEnd);
  auto record = std::make_shared<ItemClass>();
  ItemClass::SetItemValues(*record, id, level, quality, 0, 0, 0, 0);
  SpawnOrAddItem(record);
}

void CreateItemManager::AddToListToggle(bool isToggled) { willAddToList = isToggled; }

void CreateItemManager::ButtonEnter() { FillTemplateFromChoices(); }

void CreateItemManager::ButtonExit() { FillTemplateFromChoices(); }

// A block held already goes back where it came from first, as with every tool.
void CreateItemManager::SpawnOrAddItem(const ItemRef& passedItem) {
  if (willAddToList) {
    // The list's button gives the record its catalogue size when it is set up.
    moves->CreateInList({passedItem});
    engine::Log::Info("Item added to list");
    return;
  }
  // Straight to the pointer there is no button to size it: without its catalogue size the block
  // would cover no slots at all.
  ItemClass::SetItemValues(*passedItem);
  moves->Create(passedItem);
}

void CreateItemManager::FillTemplateFromChoices() {
  ItemClass::SetItemValues(*item, selectedID, selectedLvl, selectedQuality, 0, 0, 0, 0);
}
