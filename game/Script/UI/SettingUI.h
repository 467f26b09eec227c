// The settings panel: music and full screen switches and a close button. The music switch
// keeps the same stored "SoundSetting" as the main menu's sound button.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

class SettingUI : public engine::Cloneable<SettingUI> {
 public:
  // The switches show the current settings from the first frame the panel is drawn.
  void Awake() override;
  void Start() override;

 private:
  engine::Ref<engine::Button> _BtnClose;
  engine::Ref<engine::Toggle> _TogMusic;
  engine::Ref<engine::Toggle> _TogFullScreen;

  static void OnMusicChanged(bool isOn);
  static void OnFullScreenChanged(bool isOn);
};
