// The toolbar over the board while a level is played: level display, tip, retry and exit,
// and three buttons that only log.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class GameToolUI : public engine::Cloneable<GameToolUI> {
 public:
  engine::Ref<engine::Button> _BtnShowNext;
  engine::Ref<engine::Button> _BtnRetry;
  engine::Ref<engine::Button> _BtnPlayAd;
  engine::Ref<engine::Button> _BtnExit;
  engine::Ref<engine::Button> _BtnSound;
  engine::Ref<engine::Button> _BtnFace;
  engine::Ref<engine::Text> _TextLevel;

  void OnEnable() override;
  void Start() override;
  void RemapReferences(const engine::ReferenceMap& m) override;

  // "<localized Level> <level>".
  void SetGameToolLevel();
  void InitItem();

 private:
  void OnTipButton();
};
