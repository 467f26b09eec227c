/*
 * Builds the language card: a heading, a close button and a grid with one button per available
 * locale, up to the number LanguageManager has handlers for. A locale's position in the list is
 * the only link between its button and its handler, so both must keep the same order. Closing only
 * deactivates the panel, so the same object can be shown again.
 */
#include "Scene/LanguagePanel.h"

#include <algorithm>
#include <vector>

#include "Scene/ScreenParts.h"
#include "Script/LanguageManager.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/GridLayoutGroup.h"
#include "engine/Ui/Text.h"

namespace {

constexpr engine::Vector2 kButtonSize{290, 120};
constexpr float kSpacing = 24;
constexpr int kColumns = 4;
// Worked out from the height, the button's shorter side, so the width gains at least as much room.
constexpr float kCompactScale = CompactScaleFor(kButtonSize.y);

void AddLanguageButton(engine::GameObject& grid, int index, const engine::Locale& locale, LanguageManager& languages) {
  engine::GameObject& object = *grid.AddChild("ButtonLanguage" + std::to_string(index));
  engine::Image& background = AddImage(object, "Image/ui/button");
  auto& button = *object.AddComponent<engine::Button>();
  button.targetGraphic = &background;
  engine::Text& name = AddLabel(AddFilledChild(object, "Text", 12), ScreenStyle::kButtonTextSize);
  name.SetText(locale.nativeName);
  name.SetLanguage(locale.fontLanguage);  // each name in its own script
  name.SetBold(true);
  name.SetWrap(true);  // a two-word name takes two lines before it shrinks
  // The index is captured by value and picks the member function at click time; `at` throws if it
  // lies outside the table.
  button.onClick.AddListener([target = engine::Ref<LanguageManager>(&languages), index] {
    (target.Require().*LanguageManager::kClickButtons.at(index))();
  });
}

}  // namespace

engine::GameObject& BuildLanguagePanel(engine::GameObject& parent, LanguageManager& languages, const Placement& placement,
                                       const Placement& compact) {
  // `placement.sizeDelta.x` must be the card's real width, since the heading takes it less 320:
  // 1320 gives 1000, leaving 160 a side, clear of the close button's 130.
  engine::GameObject& panel = AddCard(parent, "LanguagePanel", placement);
  PlaceWhenCompact(panel, compact, kCompactScale);
  // Heading and close button keep to the card's top edge, the buttons to its middle, whatever
  // the card's size.
  AddCaption(AddPlacedChild(panel, "TextHeading", Pinned({0.5f, 1}, {placement.sizeDelta.x - 320, 90}, {0, -35})),
             "Language", ScreenStyle::kTitleSize)
      .SetBold(true);
  engine::Button& close = AddButton(panel, "ButtonClose", Pinned({1, 1}, {100, 100}, {-30, -30}),
                                    {.icon = "Image/ui/close", .round = true});
  close.onClick.AddListener([target = engine::Ref<engine::GameObject>(&panel)] { target->SetActive(false); });
  // The card's scale also enlarges this button, so dividing by it first brings the side back to
  // kCompactTouch on screen.
  constexpr float compactCloseSide = ScreenStyle::kCompactTouch / kCompactScale;
  PlaceWhenCompact(close.gameObject(), Pinned({1, 1}, {compactCloseSide, compactCloseSide}, {-24, -24}));

  const std::vector<engine::Locale>& locales = engine::LocalizationSettings::AvailableLocales();
  // Surplus locales at the end of the list get no button; with too few, the last cells stay empty.
  const int count = std::min<int>(static_cast<int>(locales.size()), LanguageManager::kLanguageButtons);
  if (static_cast<int>(locales.size()) != LanguageManager::kLanguageButtons) {
    engine::Log::Warning("The language panel has " + std::to_string(LanguageManager::kLanguageButtons) +
                         " buttons for " + std::to_string(locales.size()) + " locales");
  }
  // Rounds up, so 16 buttons make 4 rows and 17 would make 5.
  const int rows = (LanguageManager::kLanguageButtons + kColumns - 1) / kColumns;
  // One gap fewer than cells each way: 4 * 290 + 3 * 24 = 1232 wide.
  const engine::Vector2 gridSize{kColumns * kButtonSize.x + (kColumns - 1) * kSpacing,
                                 rows * kButtonSize.y + (rows - 1) * kSpacing};
  engine::GameObject& grid = AddPlacedChild(panel, "Buttons", Centered(gridSize, {0, -50}));
  auto& layout = *grid.AddComponent<engine::GridLayoutGroup>();
  layout.cellSize = kButtonSize;
  layout.spacing = {kSpacing, kSpacing};
  layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  layout.constraintCount = kColumns;
  for (int i = 0; i < count; ++i) AddLanguageButton(grid, i, locales[i], languages);
  return panel;
}
