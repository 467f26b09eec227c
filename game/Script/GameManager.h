// The single game-flow object: current level, star balance and level reward, the screens it
// opens and closes under the UI root, and the level-wide actions the screens ask for.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class AudioSource;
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

class GameManager : public engine::Cloneable<GameManager> {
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
  int32_t _nSoundSetting = 0;  // 1 music on, 0 off; written by the main menu
  engine::Ref<engine::AudioSource> _AudioSource;
  engine::Ref<FeelPlayer> _FeelPlayer;  // the effects and buzzes of play
  engine::Ref<engine::Image> _ImageGameBg;  // background behind the board
  int32_t _nCurrentLevel = 1;
  int32_t _nLevelStar = 99;  // star balance
  int32_t _nTip = 3;         // level reward: stars that finishing this level adds

  // The one game-flow object; set in Awake so every other component finds it at its Start.
  static GameManager*& ins();  // this game's manager, kept in its GameContext

  void Awake() override;
  void OnDestroy() override;

  // --- screens: at most one of each; opening an open one does nothing
  void OpenMsgBoxUI(int32_t nType);
  void CloseMsgBoxUI();
  void OpenGuideUI();
  void CloseGuideUI();
  void OpenGameToolUI();
  void CloseGameToolUI();
  void OpenFaceUI();
  void CloseFaceUI();
  void OpenSettingUI();
  void CloseSettingUI();
  void OpenNextLevelUI();
  void CloseNextLevelUI();
  // How stars are earned, with the daily reward to collect.
  void OpenGetStarsUI();
  void CloseGetStarsUI();
  // The end of the last level: congratulations and the way back to the menu.
  void OpenGameCompleteUI();
  void CloseGameCompleteUI();
  // Every level, open up to the level reached, with the best stars earned on each.
  void OpenLevelMapUI();
  void CloseLevelMapUI();

  // Whether the player can reach the board: a level is in play and no screen lies over it.
  bool BoardInReach() const;

  // --- game flow
  void PlayGame();
  // An open level from the level map: the level in play goes on where it was, any other one
  // starts afresh. The level reached stays as it is.
  void PlayLevel(int32_t level);
  void ExitGameToMainUI();
  void NextLevel();
  void ReplayLevel();
  // The tutorial's end: finished (Play, which leads on as the level's end does) or skipped
  // (the level plays on). After a lesson the player's own level comes back instead.
  void EndTutorial(bool finished);
  // The tutorial again, asked for in the settings: on the first level's board, as a lesson that
  // earns nothing and leaves the level reached and the stars as they are. The player's own
  // level comes back, laid out afresh, when the lesson ends.
  void ReplayTutorial();
  bool InTutorialLesson() const { return lessonReturnLevel_ > 0; }
  // Whether a tip was placed and paid for.
  bool NextTip();
  void NextStep();
  // Adds, stores, shows and saves: stars the player was given are never lost.
  void AddStar(int32_t nNum);
  bool CheckAllLevel();
  // Stores and saves the chosen background, then shows it.
  void ChangeGameBg(int32_t index);
  void SetBg();

 private:
  template <class Screen>
  // Whether a new screen was made.
  bool OpenScreen(engine::Ref<Screen>& field, std::string_view templatePath);
  template <class Screen>
  void CloseScreen(engine::Ref<Screen>& field);

  // Writes the balance to "LevelStar" and shows it in the star panel.
  void StoreAndShowStars();
  // A level whose file the board refused cannot be played: back to the main menu, which says so.
  void LeaveIfLevelRefused();
  // Lays out the level `_nCurrentLevel` names, with a history of its own.
  void LayLevel(int32_t level);
  int32_t lessonReturnLevel_ = 0;  // the player's own level during a tutorial lesson
  void RegisterStateDump();
};

// GameManager.ins; throws engine::MissingReference when there is none.
GameManager& RequireGameManager();
