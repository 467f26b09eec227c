/*
 * Connects the settings panel's controls to the stored settings. Awake finds the scrolling list,
 * sets each control to the current state and then adds its handler; Start connects the close
 * button. Comfort switches and volumes come from two tables and share Store, which saves the value
 * and has it applied. Music goes through the main menu's SetSound, and full screen is asked of the
 * platform directly.
 */
#include "Script/UI/SettingUI.h"

#include "Script/Feel/ComfortKeeper.h"
#include "Script/Feel/ComfortSettings.h"
#include "Script/Feel/FeelPlayer.h"
#include "Script/GameFlow.h"
#include "Script/Misc/Require.h"
#include "Script/UI/ChildLookup.h"
#include "Script/UI/MainUI.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Toggle.h"

namespace {

constexpr const char* kListPath = "ScrollView/Viewport/Content";

// The comfort switches, each the stored on/off setting of its row.
struct SwitchSetting {
  // The path is relative to the list, row first and then control, and must match the object names
  // in the layout.
  const char* path;
  const StoredInt* setting;
};
constexpr SwitchSetting kSwitches[] = {
    {"SoundEffects/ToggleSoundEffects", &kStoredSoundEffects}, {"Haptics/ToggleHaptics", &kStoredHaptics},
    {"ReducedMotion/ToggleReducedMotion", &kStoredReducedMotion}, {"LargerText/ToggleLargerText", &kStoredLargerText},
    {"HighContrast/ToggleHighContrast", &kStoredHighContrast},   {"ListOnRight/ToggleListOnRight", &kStoredListOnRight},
};

// The volume sliders; `sample` is played at the new level, so the player hears it.
struct VolumeSetting {
  const char* path;
  const StoredInt* setting;
  bool sample;
};
constexpr VolumeSetting kVolumes[] = {
    {"MusicVolume/SliderMusicVolume", &kStoredMusicVolume, false},
    {"EffectVolume/SliderEffectVolume", &kStoredEffectVolume, true},
};

void Store(const StoredInt& setting, int32_t value) {
  // Apply takes no value, so the new one has to be stored before it runs.
  ComfortSettings::Store(setting, value);
  ComfortKeeper::Apply();
}

}  // namespace

void SettingUI::Awake() {
  const engine::GameObject& root = gameObject();
  const engine::GameObject* list = root.FindChild(kListPath);
  // Without the list none of its controls can be connected, but Start still connects the close
  // button, which sits outside it.
  if (!list) {
    LogMissingChild(root, kListPath);
    return;
  }
  // Offered where the game can go full screen: a desktop window, most phones' browsers.
  if (!engine::Engine::Current()->platform().CanFullscreen()) {
    if (engine::GameObject* row = list->FindChild("FullScreen")) row->SetActive(false);
  }
  _TogMusic = FindInChildren<engine::Toggle>(*list, "Music/ToggleMusic");
  if (_TogMusic) {
    // Set without a change event, so opening the panel only shows the state and does not store the
    // setting or restart the music.
    _TogMusic->SetIsOnWithoutNotify(RequireGameManager()._nSoundSetting == 1);
    _TogMusic->onValueChanged.AddListener(&SettingUI::OnMusicChanged);
  }
  _TogFullScreen = FindInChildren<engine::Toggle>(*list, "FullScreen/ToggleFullScreen");
  if (_TogFullScreen) {
    _TogFullScreen->SetIsOnWithoutNotify(engine::Engine::Current()->platform().IsFullscreen());
    _TogFullScreen->onValueChanged.AddListener(&SettingUI::OnFullScreenChanged);
  }
  WireComfortControls(*list);
  if (const engine::Ref<engine::Button> replay = FindInChildren<engine::Button>(*list, "ButtonReplayTutorial")) {
    replay->onClick.AddListener([] { RequireGameManager().ReplayTutorial(); });
  }
}

// Walks both tables, so a new switch or slider needs only a row there and a control at its path. A
// control that is not found is skipped and the others still work.
void SettingUI::WireComfortControls(const engine::GameObject& list) {
  for (const SwitchSetting& s : kSwitches) {
    const engine::Ref<engine::Toggle> toggle = FindInChildren<engine::Toggle>(list, s.path);
    if (!toggle) continue;
    // Only a stored 1 shows as on, matching the 1 and 0 the handler writes back.
    toggle->SetIsOnWithoutNotify(s.setting->Read() == 1);
    const StoredInt* setting = s.setting;
    toggle->onValueChanged.AddListener([setting](bool isOn) { Store(*setting, isOn ? 1 : 0); });
  }
  for (const VolumeSetting& v : kVolumes) {
    const engine::Ref<engine::Slider> slider = FindInChildren<engine::Slider>(list, v.path);
    if (!slider) continue;
    slider->SetValueWithoutNotify(static_cast<float>(v.setting->Read()));
    // Copied into the handler, which runs long after this loop has ended.
    const VolumeSetting volume = v;
    slider->onValueChanged.AddListener([volume](float value) {
      // The cast drops the fraction: a slider at 62.9 is stored as 62.
      Store(*volume.setting, static_cast<int32_t>(value));
      // Played after Store, so the sound comes at the level just chosen; the music slider has no
      // sample.
      if (volume.sample) PlayFeel(FeelEvent::Place);
    });
  }
}

void SettingUI::Start() {
  _BtnClose = FindInChildren<engine::Button>(gameObject(), "ButtonClose");
  if (_BtnClose) _BtnClose->onClick.AddListener([] { RequireGameManager().CloseSettingUI(); });
}

// The same path as the menu's sound button: store the choice, then let the menu apply it.
void SettingUI::OnMusicChanged(bool isOn) {
  // Must come before SetSound, which reads the stored value and updates the game manager's copy,
  // the music and the menu's icon together.
  engine::PlayerPrefs::SetInt("SoundSetting", isOn ? 1 : 0);
  RequireGameManager()._MainUI->SetSound();
}

// Nothing is stored here; the next time the panel is built, the toggle takes its state from the
// platform.
void SettingUI::OnFullScreenChanged(bool isOn) { engine::Engine::Current()->platform().SetFullscreen(isOn); }
