// The single game-flow object: current level, star balance and level reward, the screens it
// opens and closes under the UI root, and the level-wide actions the screens ask for.
#pragma once

#include <cstdint>
#include <string_view>

#include "Script/GameFlow.h"

class GameManager : public engine::Cloneable<GameManager, GameFlow> {
 public:
  // The one game-flow object; set in Awake so every other component finds it at its Start.
  static GameManager*& ins();  // this game's manager, kept in its GameContext

  void Awake() override;
  void OnDestroy() override;

  void OpenMsgBoxUI(int32_t nType) override;
  void CloseMsgBoxUI() override;
  void OpenGuideUI() override;
  void CloseGuideUI() override;
  void OpenGameToolUI() override;
  void CloseGameToolUI() override;
  void OpenFaceUI() override;
  void CloseFaceUI() override;
  void OpenSettingUI() override;
  void CloseSettingUI() override;
  void OpenNextLevelUI() override;
  void CloseNextLevelUI() override;
  void OpenGetStarsUI() override;
  void CloseGetStarsUI() override;
  void OpenGameCompleteUI() override;
  void CloseGameCompleteUI() override;
  void OpenLevelMapUI() override;
  void CloseLevelMapUI() override;

  bool BoardInReach() const override;
  bool BlocksMayTurn() const override;

  void PlayGame() override;
  void PlayLevel(int32_t level) override;
  void PlayDailyPuzzle() override;
  void LevelSolved() override;
  void ExitGameToMainUI() override;
  void NextLevel() override;
  void ReplayLevel() override;
  void EndTutorial(bool finished) override;
  void ReplayTutorial() override;
  bool InTutorialLesson() const override { return lessonReturnLevel_ > 0; }
  bool PlaysTutorial() const override;
  bool NextTip() override;
  void NextStep() override;
  void AddStar(int32_t nNum) override;
  bool CheckAllLevel() override;
  void ChangeGameBg(int32_t index) override;
  void SetBg() override;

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
