// The settings panel: a scrolling column of the sound and comfort settings (music, its volume,
// sound effects, their volume, vibration, reduced motion, larger text, high-contrast marks, the
// list's side), full screen, the tutorial's replay, and a close button. Every change is stored and saved at once and
// takes effect at once. The music switch keeps the same stored "SoundSetting" as the main menu's
// sound button.
#pragma once


#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Slider;
class Toggle;
}  // namespace engine

class SettingUI : public engine::Cloneable<SettingUI> {
 public:
  // The controls show the current settings from the first frame the panel is drawn.
  void Awake() override;
  void Start() override;

 private:
  engine::Ref<engine::Button> _BtnClose;
  engine::Ref<engine::Toggle> _TogMusic;
  engine::Ref<engine::Toggle> _TogFullScreen;

  static void OnMusicChanged(bool isOn);
  static void OnFullScreenChanged(bool isOn);
  void WireComfortControls(const engine::GameObject& list);
};
