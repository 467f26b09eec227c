// The toolbar over the board while a level is played: the level and the reward it will pay, the
// tip with its price and the tips left, undo and redo, retry, backgrounds, music, how to get stars, and the
// way back to the menu.
#pragma once

#include <array>
#include <cstdint>

#include "Rules/Stars.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class GameToolUI : public engine::Cloneable<GameToolUI> {
 public:
  engine::Ref<engine::Button> _BtnShowNext;
  engine::Ref<engine::Button> _BtnRetry;
  engine::Ref<engine::Button> _BtnPlayAd;  // "Get stars"
  engine::Ref<engine::Button> _BtnExit;
  engine::Ref<engine::Button> _BtnSound;
  engine::Ref<engine::Button> _BtnFace;
  engine::Ref<engine::Button> _BtnUndo;
  engine::Ref<engine::Button> _BtnRedo;
  engine::Ref<engine::Text> _TextLevel;
  engine::Ref<engine::Text> _TextTipPrice;
  engine::Ref<engine::Text> _TextTipsLeft;
  engine::Ref<engine::Image> _ImageSound;
  std::array<engine::Ref<engine::Image>, rules::kLevelReward> _ImageRewardStars;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  // "<localized Level> <level>", or the day's puzzle's name.
  void SetGameToolLevel();
  void InitItem();
  // A tip bought, and the level's reward lowered for it; also the dead-end notice's tip.
  void OnTipButton();

 private:
  // Redraws what follows the game's state (reward, tips left, music) when it has changed.
  void ShowState();

  int32_t shownReward_ = -1, shownTipsLeft_ = -1, shownSound_ = -1;
  int shownCanUndo_ = -1, shownCanRedo_ = -1;
};
