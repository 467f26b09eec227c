#include "Scene/MainMenuPanel.h"

#include "Scene/LanguagePanel.h"
#include "Scene/ScreenParts.h"
#include "Scene/StarInfoPanel.h"
#include "Script/GameFlow.h"
#include "Script/Misc/Require.h"
#include "Script/UI/ScreenCover.h"
#include "Script/UI/MainUI.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/SortingLayer.h"
#include "engine/Ui/Text.h"

namespace {

constexpr engine::Vector2 kCardSize{760, 600};
constexpr engine::Vector2 kCardCentre{-220, 100};
constexpr engine::Vector2 kMenuButtonSize{360, 112};
// Play and the level map side by side under the card, together as wide as it.
constexpr engine::Vector2 kPlaySize{380, 140};
constexpr engine::Vector2 kLevelMapSize{360, 140};
constexpr float kPlayOffset = -(kCardSize.x - kPlaySize.x) / 2;
constexpr float kLevelMapOffset = (kCardSize.x - kLevelMapSize.x) / 2;
constexpr float kPlayBelowCard = kCardSize.y / 2 + 110;  // from the card's centre to Play's
constexpr engine::Vector2 kQuitSize{260, 104};
constexpr float kEdge = 20;  // off the screen's edges on a phone

// On a phone the card and Play grow until the card's Get stars button takes a finger, and sit
// in the middle; the star panel keeps the top left corner, Quit moves below it.
constexpr float kCompactCardScale = CompactScaleFor(ScreenStyle::kButtonHeight);
constexpr float kCompactCardCentreY = 125;

// The card's two buttons side by side along its foot: Get stars, and today's puzzle with the
// mark that it is solved.
constexpr engine::Vector2 kCardButtonSize{340, ScreenStyle::kButtonHeight};
constexpr float kCardButtonGap = 24;
constexpr float kCardButtonOffset = (kCardButtonSize.x + kCardButtonGap) / 2;
constexpr float kCardFootY = 40;

void AddDailyPuzzleButton(engine::GameObject& card, MainMenuPanel& out) {
  out.dailyPuzzleButton = &AddButton(card, "ButtonDailyPuzzle", Pinned({0.5f, 0}, kCardButtonSize, {kCardButtonOffset, kCardFootY}),
                                     {.icon = "Image/ui/calendar", .captionKey = "Daily puzzle"});
  // Two lines where a long name needs them.
  Require(out.dailyPuzzleButton->gameObject().FindChild("Text"), "the daily puzzle button's caption")
      .GetComponent<engine::Text>()
      ->SetWrap(true);
  out.dailyPuzzleDone =
      &AddPicture(out.dailyPuzzleButton->gameObject(), "ImageDone", "Image/ui/check", Pinned({0, 0.5f}, {44, 44}, {64, -24}))
           .gameObject();
  out.dailyPuzzleDone->SetActive(false);
  out.dailyPuzzleButton->onClick.AddListener([] { RequireGameManager().PlayDailyPuzzle(); });
}

void AddCentreCard(engine::GameObject& menu, MainMenuPanel& out) {
  engine::GameObject& centre = AddCard(menu, "Center", Centered(kCardSize, kCardCentre));
  AddPicture(centre, "Logo", "Image/ui/logo", Pinned({0.5f, 1}, {160, 160}, {0, -36}));
  engine::Text& name = AddLabel(AddPlacedChild(centre, "TextName", Pinned({0.5f, 1}, {600, 80}, {0, -200})), 64);
  name.SetText("Inlay");
  name.SetBold(true);
  AddLabel(AddPlacedChild(centre, "TextLevelNum", Pinned({0.5f, 1}, {660, 84}, {0, -310})), 56).SetBold(true);
  engine::GameObject& stars = AddPlacedChild(centre, "StarInfo", Pinned({0.5f, 0}, kCardButtonSize, {-kCardButtonOffset, kCardFootY}));
  AddButton(stars, "ButtonAddStar", Centered(kCardButtonSize), {.icon = "Image/ui/star", .captionKey = "Get stars"});
  AddDailyPuzzleButton(centre, out);
  PlaceWhenCompact(centre, Centered(kCardSize, {0, kCompactCardCentreY}), kCompactCardScale);
}

constexpr int kMenuButtons = 6;
constexpr float kMenuButtonGap = 20;

// The k-th button of the column, counted from the top. Placed by hand rather than by a layout
// group: the menu records the flying star's world position at its start-up, before any layout
// pass has run.
engine::Button& AddMenuButton(engine::GameObject& column, int k, const char* name, const char* icon, const char* key) {
  // Each step is a button plus a gap, 112 + 20 = 132, so button 5 starts at -660 and ends at -772,
  // the column's bottom edge.
  const float y = -k * (kMenuButtonSize.y + kMenuButtonGap);
  return AddButton(column, name, Pinned({0.5f, 1}, kMenuButtonSize, {0, y}), {.icon = icon, .captionKey = key});
}

// The menu buttons down the right side; the daily reward button carries the collected mark and
// the star that flies to the star panel.
void AddRightColumn(engine::GameObject& menuObject, MainUI& menu, MainMenuPanel& out) {
  const float height = kMenuButtons * kMenuButtonSize.y + (kMenuButtons - 1) * kMenuButtonGap;
  engine::GameObject& right = AddPlacedChild(menuObject, "Right", Pinned({1, 0}, {kMenuButtonSize.x, height}, {-30, 60}));
  // On a phone the column takes the right edge, grown so that its buttons take a finger.
  PlaceWhenCompact(right, Pinned({1, 0}, {kMenuButtonSize.x, height}, {-kEdge, kEdge}), CompactScaleFor(kMenuButtonSize.y));

  engine::Button& sound = AddMenuButton(right, 0, "ButtonSound", "Image/setting/setting_icon_sound_on", "Music");
  menu._ImageSound = Require(sound.gameObject().FindChild("Icon"), "the sound button's icon").GetComponent<engine::Image>();
  AddMenuButton(right, 1, "ButtonFace", "Image/ui/gallery", "Backgrounds");
  AddMenuButton(right, 2, "ButtonInfo", "Image/ui/info", "Rules");

  engine::GameObject& reward = AddMenuButton(right, 3, "ButtonDailyReward", "Image/ui/gift", "Daily reward").gameObject();
  menu._ImageCollect = &AddPicture(reward, "ImageCollect", "Image/ui/check", Pinned({0, 0.5f}, {44, 44}, {64, -24}));
  menu._ImgStar = &AddPicture(reward, "ImageFlyingStar", "Image/ui/star", Pinned({0, 0.5f}, {72, 72}, {16, 0}));
  // Drawn above the star panel it flies to.
  auto& layer = *menu._ImgStar->gameObject().AddComponent<engine::SortingLayer>();
  layer.SetOverrideSorting(true);
  layer.SetSortingOrder(kStarPanelSortingOrder + 1);

  AddMenuButton(right, 4, "ButtonLocalization", "Image/ui/globe", "Language");
  engine::Button& settings = AddMenuButton(right, 5, "ButtonSettings", "Image/ui/gear", "Settings");
  settings.onClick.AddListener([] { RequireGameManager().OpenSettingUI(); });
  out.settingsButton = &settings.gameObject();
}

}  // namespace

MainMenuPanel BuildMainMenu(engine::GameObject& canvas, LanguageManager& languages) {
  MainMenuPanel out;
  engine::GameObject& menuObject = AddFilledChild(canvas, "MainUI");
  auto& menu = *menuObject.AddComponent<MainUI>();
  out.menu = &menu;

  engine::GameObject& background = AddPlacedChild(menuObject, "ImageBg", Centered({1920, 1080}));
  menu._ImageBg = &AddImage(background, "Image/bg/bg0");
  background.AddComponent<ScreenCover>()->aspect = ScreenCover::kArtAspect;

  engine::GameObject& top = AddPlacedChild(menuObject, "TopAd", Pinned({0, 1}, kQuitSize, {30, -30}));
  AddButton(top, "ButtonQuit", Centered(kQuitSize), {.icon = "Image/ui/power", .captionKey = "Quit"});
  PlaceWhenCompact(top, Pinned({0, 0}, kQuitSize, {kEdge, kEdge}), CompactScaleFor(kQuitSize.y));

  AddCentreCard(menuObject, out);
  engine::GameObject& play =
      AddButton(menuObject, "ButtonPlay", Centered(kPlaySize, {kCardCentre.x + kPlayOffset, kCardCentre.y - kPlayBelowCard}),
                {.icon = "Image/ui/play", .captionKey = "Play", .primary = true})
          .gameObject();
  const float compactBelowCard = kCompactCardCentreY - kPlayBelowCard * kCompactCardScale;
  PlaceWhenCompact(play, Centered(kPlaySize, {kPlayOffset * kCompactCardScale, compactBelowCard}), kCompactCardScale);
  engine::Button& levelMap =
      AddButton(menuObject, "ButtonLevelMap", Centered(kLevelMapSize, {kCardCentre.x + kLevelMapOffset, kCardCentre.y - kPlayBelowCard}),
                {.icon = "Image/ui/levels", .captionKey = "Levels"});
  levelMap.onClick.AddListener([] { RequireGameManager().OpenLevelMapUI(); });
  PlaceWhenCompact(levelMap.gameObject(), Centered(kLevelMapSize, {kLevelMapOffset * kCompactCardScale, compactBelowCard}),
                   kCompactCardScale);
  AddRightColumn(menuObject, menu, out);
  // Below the Quit button, which stays in reach while the panel is open; on a phone it covers
  // the whole menu right of the star panel and Quit.
  constexpr engine::Vector2 languageSize{1320, 760};
  constexpr engine::Vector2 compactLanguageSize{1560, 918};
  menu._ObjGameLanguage = &BuildLanguagePanel(menuObject, languages, Centered(languageSize, {kCardCentre.x, -20}),
                                              Pinned({1, 0.5f}, compactLanguageSize, {-kEdge, 0}));
  return out;
}
