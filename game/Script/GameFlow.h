// The game manager as the screens and the pieces of play see it: the level, the star balance
// and the level reward, the screens that are open, and the level-wide actions they ask for.
// GameManager implements it; depending on this instead of on the manager keeps a screen apart
// from the manager and from every other screen the manager opens.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
}  // namespace engine
class SettingUI;
class FaceUI;
class MainUI;
class NextLevelUI;
class GameToolUI;
class StarInfoUI;
class MsgBoxUI;
class GuideUI;
class SaveNoticeUI;
class GetStarsUI;
class GameCompleteUI;
class LevelMapUI;
class FeelPlayer;
class DailyPuzzle;

class GameFlow : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _Canvas;  // UI root, parent of every screen opened here
  engine::Ref<SettingUI> _SettingUI;
  engine::Ref<FaceUI> _FaceUI;
  engine::Ref<MainUI> _MainUI;
  engine::Ref<NextLevelUI> _NextLevelUI;
  engine::Ref<GameToolUI> _GameToolUI;
  engine::Ref<StarInfoUI> _StarInfoUI;
  engine::Ref<MsgBoxUI> _MsgBoxUI;
  engine::Ref<GuideUI> _GuideUI;
  engine::Ref<SaveNoticeUI> _SaveNoticeUI;  // scene; says when progress cannot be saved
  engine::Ref<GetStarsUI> _GetStarsUI;
  engine::Ref<GameCompleteUI> _GameCompleteUI;
  engine::Ref<LevelMapUI> _LevelMapUI;
  engine::Ref<DailyPuzzle> _DailyPuzzle;  // scene
  int32_t _nSoundSetting = 0;  // 1 music on, 0 off; written by the main menu
  engine::Ref<engine::AudioSource> _AudioSource;
  engine::Ref<FeelPlayer> _FeelPlayer;  // the effects and buzzes of play
  engine::Ref<engine::Image> _ImageGameBg;  // background behind the board
  int32_t _nCurrentLevel = 1;
  int32_t _nLevelStar = 99;  // star balance
  int32_t _nTip = 3;         // level reward: stars that finishing this level adds

  // --- screens: at most one of each; opening an open one does nothing
  virtual void OpenMsgBoxUI(int32_t nType) = 0;
  virtual void CloseMsgBoxUI() = 0;
  virtual void OpenGuideUI() = 0;
  virtual void CloseGuideUI() = 0;
  virtual void OpenGameToolUI() = 0;
  virtual void CloseGameToolUI() = 0;
  virtual void OpenFaceUI() = 0;
  virtual void CloseFaceUI() = 0;
  virtual void OpenSettingUI() = 0;
  virtual void CloseSettingUI() = 0;
  virtual void OpenNextLevelUI() = 0;
  virtual void CloseNextLevelUI() = 0;
  // How stars are earned, with the daily reward to collect.
  virtual void OpenGetStarsUI() = 0;
  virtual void CloseGetStarsUI() = 0;
  // The end of the last level: congratulations and the way back to the menu.
  virtual void OpenGameCompleteUI() = 0;
  virtual void CloseGameCompleteUI() = 0;
  // Every level, open up to the level reached, with the best stars earned on each.
  virtual void OpenLevelMapUI() = 0;
  virtual void CloseLevelMapUI() = 0;

  // Whether the player can reach the board: a level is in play and no screen lies over it.
  virtual bool BoardInReach() const = 0;
  // Whether the player may turn a block: the tutorial holds the turn back in one of its steps.
  virtual bool BlocksMayTurn() const = 0;

  // --- game flow
  virtual void PlayGame() = 0;
  // An open level from the level map: the level in play goes on where it was, any other one
  // starts afresh. The level reached stays as it is.
  virtual void PlayLevel(int32_t level) = 0;
  // Today's puzzle on the board instead of the current level, from the menu.
  virtual void PlayDailyPuzzle() = 0;
  // The board is covered: the level complete screen, or for the day's puzzle its reward, the
  // way back to the menu and the message that says what it paid.
  virtual void LevelSolved() = 0;
  virtual void ExitGameToMainUI() = 0;
  virtual void NextLevel() = 0;
  virtual void ReplayLevel() = 0;
  // The tutorial's end: finished (Play, which leads on as the level's end does) or skipped
  // (the level plays on). After a lesson the player's own level comes back instead.
  virtual void EndTutorial(bool finished) = 0;
  // The tutorial again, asked for in the settings: on the first level's board, as a lesson that
  // earns nothing and leaves the level reached and the stars as they are. The player's own
  // level comes back, laid out afresh, when the lesson ends.
  virtual void ReplayTutorial() = 0;
  virtual bool InTutorialLesson() const = 0;
  // Whether the board holds the tutorial's level from its file (not the day's puzzle).
  virtual bool PlaysTutorial() const = 0;
  // Whether a tip was placed and paid for.
  virtual bool NextTip() = 0;
  virtual void NextStep() = 0;
  // Adds, stores, shows and saves: stars the player was given are never lost.
  virtual void AddStar(int32_t nNum) = 0;
  virtual bool CheckAllLevel() = 0;
  // Stores and saves the chosen background, then shows it.
  virtual void ChangeGameBg(int32_t index) = 0;
  virtual void SetBg() = 0;
};

// GameManager.ins, or nullptr in a scene without one.
GameFlow* FindGameManager();
// GameManager.ins; throws engine::MissingReference when there is none.
GameFlow& RequireGameManager();
