/*
 * Fills the main menu from stored settings and the game manager, and connects its buttons. Start
 * runs InitItem, which looks up children by path, writes the displays and binds the buttons to the
 * game manager or to methods here. Sound and daily reward both go through the stored preferences:
 * a press writes the new value, and SetSound or IsDailyRewardTaken reads it back. The date strings
 * tie the reward methods together: ReadToday sets them, DateStamp joins them, and a timer renews
 * them after midnight.
 */
#include "Script/UI/MainUI.h"

#include <cstdio>
#include <functional>

#include "Rules/LevelRules.h"
#include "Rules/Stars.h"
#include "Script/GameFlow.h"
#include "Script/Misc/Require.h"
#include "Script/Misc/StoredInt.h"
#include "Script/UI/ChildLookup.h"
#include "Script/UI/NewTable.h"
#include "Script/UI/SpriteLookup.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace {

// The width is a minimum: 5 with width 2 gives "05", while 2026 with width 4 stays "2026". The
// buffer holds 15 characters and the terminator, enough for any 32-bit int at the widths used
// here.
std::string ZeroPadded(int value, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  return buffer;
}

void Show(const engine::Ref<engine::Image>& image, bool shown) { image->gameObject().SetActive(shown); }

}  // namespace

void MainUI::Start() { InitItem(); }

void MainUI::VisitReferences(engine::ReferenceVisitor& visit) {
  for (auto* button : {&_ButtonSound, &_BtnFace, &_BtnPlay, &_BtnAddStar, &_BtnInfo, &_ButtonDailyReward, &_ButtonQuit,
                       &_ButtonLocalization}) {
    visit(*button);
  }
  visit(_TextLevel);
  visit(_TextStarInfo);
  for (auto* image : {&_ImageBg, &_ImageSound, &_ImageCollect, &_ImgStar}) visit(*image);
  visit(_ObjGameLanguage);
}

// Counted against the levels a player can reach; the editor's higher limit is not theirs. A
// level beyond them (made in the editor) is shown by its number alone.
void MainUI::SetShowLevel() {
  const int32_t level = RequireGameManager()._nCurrentLevel;
  // With a count of 40, level 40 still takes the "N of M" form and level 41 reads as the word for
  // level and "41".
  _TextLevel->SetText(level <= rules::kLevelCount
                          ? NewTableFormat("Level N of M", {std::to_string(level), std::to_string(rules::kLevelCount)})
                          : NewTableText("Level") + " " + std::to_string(level));
}

void MainUI::InitItem() {
  GameFlow& gm = RequireGameManager();
  const engine::GameObject& root = gameObject();

  // Kept before any flight moves the star, because OnStarArrived puts it back at this position.
  _VecStarPos = _ImgStar->transform().position();
  Show(_ImgStar, false);

  // The language is the language manager's: it has selected the stored or the system's one.
  _ObjGameLanguage->SetActive(false);

  ReadToday();
  ScheduleNewDay();

  SetSpriteOrLog(*_ImageBg, "Image/bg/bg" + std::to_string(kStoredBackground.Read()));

  // Has to be filled before SetShowLevel below, which writes to it.
  _TextLevel = FindInChildren<engine::Text>(root, "Center/TextLevelNum");

  _TextStarInfo->SetText(std::to_string(gm._nLevelStar));

  const engine::Ref<MainUI> self(this);
  _BtnFace = FindInChildren<engine::Button>(root, "Right/ButtonFace");
  _BtnInfo = FindInChildren<engine::Button>(root, "Right/ButtonInfo");
  if (_BtnInfo) _BtnInfo->onClick.AddListener([] { RequireGameManager().OpenMsgBoxUI(1); });

  SetShowLevel();

  if (_BtnFace) _BtnFace->onClick.AddListener([] { RequireGameManager().OpenFaceUI(); });
  // Fills the field and adds the press handler only when the child exists, so a button absent from
  // the layout leaves the rest of the menu working.
  const auto bind = [&root](engine::Ref<engine::Button>& field, const char* path, std::function<void()> press) {
    field = FindInChildren<engine::Button>(root, path);
    if (field) field->onClick.AddListener(std::move(press));
  };
  bind(_BtnPlay, "ButtonPlay", [] { RequireGameManager().PlayGame(); });
  bind(_ButtonSound, "Right/ButtonSound", [self] { self->ToggleSound(); });
  bind(_BtnAddStar, "Center/StarInfo/ButtonAddStar", [] { RequireGameManager().OpenGetStarsUI(); });
  bind(_ButtonDailyReward, "Right/ButtonDailyReward", [self] { self->OnDailyRewardButton(); });
  bind(_ButtonQuit, "TopAd/ButtonQuit", [self] { self->OnQuitButton(); });
  // A browser page cannot close its tab: there the player leaves as from any page.
  if (engine::GameObject* quit = root.FindChild("TopAd"); quit && !engine::Engine::Current()->platform().CanQuit()) {
    quit->SetActive(false);
  }
  bind(_ButtonLocalization, "Right/ButtonLocalization", [self] { self->OnLocalizationButton(); });

  SetSound();
}

// The three strings must be set before DateStamp joins them. _strSaveCollect then holds today's
// stamp whether or not the reward is taken; it counts as taken only when the stored "DailyReward"
// equals it. The default "0" cannot match an eight-digit stamp.
void MainUI::ReadToday() {
  const engine::LocalDate today = engine::Calendar::Today();
  strYear = ZeroPadded(today.year, 4);
  strMonth = ZeroPadded(today.month, 2);
  strDay = ZeroPadded(today.day, 2);
  _strSaveCollect = DateStamp();
  Show(_ImageCollect, engine::PlayerPrefs::GetString("DailyReward", "0") == _strSaveCollect);
}

// A game left open over midnight offers the new day's reward. The timer wakes the game at
// midnight and no earlier; a little past it, so the clock has surely turned.
void MainUI::ScheduleNewDay() {
  constexpr double kPastMidnight = 0.5;
  engine::Scene* scene = gameObject().scene();
  if (!scene) return;
  const engine::Ref<MainUI> self(this);
  // At 23:00, with 3600 seconds left, the timer fires after 3600.5 seconds. Its callback reads the
  // new date and then sets the next timer, so the chain goes on for as long as the menu exists.
  scene->timers().After(engine::Calendar::SecondsUntilTomorrow() + kPastMidnight, [self] {
    if (!self) return;
    self->ReadToday();
    self->ScheduleNewDay();
  });
}

void MainUI::SetSound() {
  GameFlow& gm = RequireGameManager();
  // The stored value is the source and the game manager's copy follows it, so a change must be
  // stored before this call. A value other than 0 or 1 leaves both the music and the icon as they
  // are.
  gm._nSoundSetting = kStoredSound.Read();
  if (gm._nSoundSetting == 1) {
    gm._AudioSource->Play();
    SetSpriteOrLog(*_ImageSound, "Image/setting/setting_icon_sound_on");
  }
  if (gm._nSoundSetting == 0) {
    SetSpriteOrLog(*_ImageSound, "Image/setting/setting_icon_sound_off");
    gm._AudioSource->Stop();
  }
  engine::PlayerPrefs::Save();
  engine::Log::Info("GameManager.ins._nSoundSetting = " + std::to_string(gm._nSoundSetting));
}

void MainUI::ToggleSound() {
  // Turns 0 into 1 and anything else into 0. Only the store is written here; SetSound brings the
  // game manager's copy, the music and the icon in line.
  engine::PlayerPrefs::SetInt("SoundSetting", RequireGameManager()._nSoundSetting == 0 ? 1 : 0);
  SetSound();
}

bool MainUI::IsDailyRewardTaken() const {
  return engine::PlayerPrefs::GetString("DailyReward", "0") == _strSaveCollect;
}

// The stamp is stored before the star takes off, so a second tap during the flight finds the
// reward taken and pays nothing.
void MainUI::OnDailyRewardButton() {
  if (IsDailyRewardTaken()) {
    engine::Log::Info("Aready Add");
    return;
  }
  // Joined from the strings of the last ReadToday, not from the clock, so the stored stamp matches
  // the day the menu is showing.
  _strSaveCollect = DateStamp();
  engine::PlayerPrefs::SetString("DailyReward", _strSaveCollect);
  // Credited and saved with the stamp at the tap; the flying star only shows it. A game closed
  // during the flight keeps the stars.
  RequireGameManager().AddStar(rules::kDailyReward);
  Show(_ImageCollect, true);
  Show(_ImgStar, true);
  const engine::GameObject& target = RequireNamed("Star");
  const engine::Ref<MainUI> self(this);
  engine::Tween::MoveTo(_ImgStar->gameObject(), target.transform().position(), kStarFlightSeconds, false,
                        [self] { self->OnStarArrived(); });
}

// Moves the star back as well as hiding it, so that the next day's flight in the same session
// starts from the resting place and not from the target.
void MainUI::OnStarArrived() {
  _ImgStar->transform().SetPosition(_VecStarPos);
  Show(_ImgStar, false);
}

// Saves first, since nothing after the quit request can be relied on to write the preferences.
void MainUI::OnQuitButton() {
  engine::PlayerPrefs::Save();
  engine::Application::Quit();
}

void MainUI::OnLocalizationButton() { _ObjGameLanguage->SetActive(!_ObjGameLanguage->activeSelf()); }
