/*
 * Keeps the panel's switches in step with the game. Awake sets them from the current state, and
 * their listeners pass later changes on: music through the preference store and the main menu's
 * SetSound, full screen straight to the platform.
 */
#include "Script/UI/SettingUI.h"

#include "Script/GameManager.h"
#include "Script/Misc/Require.h"
#include "Script/UI/ChildLookup.h"
#include "Script/UI/MainUI.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Toggle.h"

void SettingUI::Awake() {
  const engine::GameObject& root = gameObject();
  // A phone has no window to make full screen.
  if (engine::Application::isMobilePlatform()) {
    if (engine::GameObject* row = root.FindChild("FullScreen")) row->SetActive(false);
  }
  _TogMusic = FindInChildren<engine::Toggle>(root, "Music/ToggleMusic");
  if (_TogMusic) {
    // Set silently and before the listener is attached, so that opening the panel does not run
    // OnMusicChanged, which would call Play on the music again.
    _TogMusic->SetIsOnWithoutNotify(RequireGameManager()._nSoundSetting == 1);
    _TogMusic->onValueChanged.AddListener(&SettingUI::OnMusicChanged);
  }
  _TogFullScreen = FindInChildren<engine::Toggle>(root, "FullScreen/ToggleFullScreen");
  if (_TogFullScreen) {
    // Asked of the platform, since this class keeps no stored full screen choice.
    _TogFullScreen->SetIsOnWithoutNotify(engine::Engine::Current()->platform().IsFullscreen());
    _TogFullScreen->onValueChanged.AddListener(&SettingUI::OnFullScreenChanged);
  }
}

void SettingUI::Start() {
  _BtnClose = FindInChildren<engine::Button>(gameObject(), "ButtonClose");
  if (_BtnClose) _BtnClose->onClick.AddListener([] { RequireGameManager().CloseSettingUI(); });
}

// The same path as the menu's sound button: store the choice, then let the menu apply it.
void SettingUI::OnMusicChanged(bool isOn) {
  engine::PlayerPrefs::SetInt("SoundSetting", isOn ? 1 : 0);
  RequireGameManager()._MainUI->SetSound();
}

void SettingUI::OnFullScreenChanged(bool isOn) { engine::Engine::Current()->platform().SetFullscreen(isOn); }
