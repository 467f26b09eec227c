// The main menu: level and star displays, the chosen background, play, rules, gallery, music
// switch, the daily reward with its flying star, the language panel and quit.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Text;
class Image;
}  // namespace engine

class MainUI : public engine::Cloneable<MainUI> {
 public:
  static constexpr float kStarFlightSeconds = 1.5f;

  engine::Ref<engine::Button> _ButtonSound;
  engine::Ref<engine::Button> _BtnFace;
  engine::Ref<engine::Button> _BtnPlay;
  engine::Ref<engine::Button> _BtnAddStar;
  engine::Ref<engine::Button> _BtnInfo;
  engine::Ref<engine::Button> _ButtonDailyReward;
  engine::Ref<engine::Button> _ButtonQuit;
  engine::Ref<engine::Button> _ButtonLocalization;
  engine::Ref<engine::Text> _TextLevel;
  engine::Ref<engine::Text> _TextStarInfo;
  engine::Ref<engine::Image> _ImageBg;
  engine::Ref<engine::Image> _ImageSound;
  engine::Ref<engine::Image> _ImageCollect;
  engine::Ref<engine::Image> _ImgStar;

 private:
  engine::Vector3 _VecStarPos;

 public:
  std::string _strSaveCollect;
  engine::Ref<engine::GameObject> _ObjGameLanguage;

  void Start() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  // "Level 4 of 40" in the player's language.
  void SetShowLevel();
  void InitItem();
  // Applies the stored "SoundSetting" to the music and the sound icon, then saves the store.
  void SetSound();
  // Switches the music on or off, for every sound button of the game.
  void ToggleSound();
  // Whether today's daily reward is taken; taking it is the daily reward button's press.
  bool IsDailyRewardTaken() const;
  void OnDailyRewardButton();

 private:
  void OnStarArrived();
  void OnQuitButton();
  void OnLocalizationButton();

  // Reads the local date and shows whether its reward is taken; again at every midnight.
  void ReadToday();
  void ScheduleNewDay();

  // The local date, read at start-up and at midnight. The stamp joins a four-digit year with a two-digit month and
  // day ("20260105"): unpadded, 15 January and 5 November would share a stamp.
  std::string strYear, strMonth, strDay;
  std::string DateStamp() const { return strYear + strMonth + strDay; }
};
