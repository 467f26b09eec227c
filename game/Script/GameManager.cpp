/*
 * Runs the game between menu and level: it opens and closes the screens, keeps the star balance
 * and the level reward, and hands board work to the InvenGridManager. Starting play hides the main
 * menu and opens the tool screen; ExitGameToMainUI reverses both and brings the level reached back
 * onto the board. NextLevel, ReplayLevel and NextTip put a held block back before they touch the
 * board. A level file the board refuses ends on the menu with a message box.
 */
#include "Script/GameManager.h"

#include <string>

#include <nlohmann/json.hpp>

#include "Rules/LevelRules.h"
#include "Rules/LevelProgress.h"
#include "Rules/Stars.h"
#include "Script/DailyPuzzle.h"
#include "Script/Feel/FeelPlayer.h"
#include "Script/GameContext.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/Misc/LevelBest.h"
#include "Script/Misc/Require.h"
#include "Script/Misc/StoredInt.h"
#include "Script/UI/FaceUI.h"
#include "Script/UI/GameToolUI.h"
#include "Script/UI/GameCompleteUI.h"
#include "Script/UI/GetStarsUI.h"
#include "Script/UI/GuideUI.h"
#include "Script/UI/LevelMapUI.h"
#include "Script/UI/MainUI.h"
#include "Script/UI/MsgBoxUI.h"
#include "Script/UI/NextLevelUI.h"
#include "Script/UI/SaveNoticeUI.h"
#include "Script/UI/SettingUI.h"
#include "Script/UI/StarInfoUI.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/StateDump.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

// A reference and not a copy: Awake and OnDestroy assign through it.
GameManager*& GameManager::ins() { return CurrentGame().ins; }


GameFlow* FindGameManager() { return GameManager::ins(); }
GameFlow& RequireGameManager() { return Require(FindGameManager(), "GameManager.ins"); }

namespace {

constexpr int32_t kMsgStarsUsedUp = 0;
constexpr int32_t kMsgAllLevelsDone = 2;
constexpr int32_t kMsgLevelDamaged = 4;
constexpr int32_t kMsgDailyPuzzleSolved = 5;
constexpr const char* kStarsUsedUpLine = "星星消耗完毕!!!";

// Must name every key RegisterStateDump registers. OnDestroy unregisters from this list, and a
// forgotten key could leave a callback that holds a destroyed manager.
constexpr const char* kDumpKeys[] = {"level", "stars", "levelReward", "tipsTaken", "step", "locale", "screens",
                                     "msgBoxType", "savesFailing", "tutorialLesson", "levelMap"};

// For callers that need a board. Code that may run without one, such as PlaysTutorial and the
// state dump, tests invenManager() itself.
InvenGridManager& Board() { return *ItemButtonScript::invenManager(); }

// Whatever the flow does next, a held block goes back where it came from first.
void PutHeldBlockBack() {
  if (InvenGridManager* board = ItemButtonScript::invenManager().Get()) board->moves->PutHeldBlockBack();
}

}  // namespace

void GameManager::Awake() {
  _nCurrentLevel = kStoredLevel.Read();
  _nLevelStar = engine::PlayerPrefs::GetInt("LevelStar", 99);
  // A stored balance below zero, say -3, becomes 0 in memory and in the prefs, so PlayGame does
  // not turn the player away for it.
  if (_nLevelStar < 0) {
    _nLevelStar = 0;
    engine::PlayerPrefs::SetInt("LevelStar", 0);
  }
  ins() = this;
  _Canvas = engine::GameObject::Find("Canvas");
  RegisterStateDump();
}

void GameManager::OnDestroy() {
  // Clears the slot only while it still names this manager; one that has registered itself since
  // stays in place.
  if (ins() == this) ins() = nullptr;
  for (const char* key : kDumpKeys) engine::StateDump::Unregister(key);
}

// --- screens

template <class Screen>
bool GameManager::OpenScreen(engine::Ref<Screen>& field, std::string_view templatePath) {
  // A set field means the screen is open, so a second request makes nothing. A missing template is
  // logged and leaves the field empty, so a later call tries again.
  if (field) return false;
  engine::GameObject* screenTemplate = engine::Resources::LoadTemplate(templatePath);
  if (!screenTemplate) {
    engine::Log::Error("Screen template not found: " + std::string(templatePath));
    return false;
  }
  engine::GameObject* screen = engine::Instantiate(*screenTemplate, &*_Canvas);
  field = &RequireComponent<Screen>(*screen);
  return true;
}

template <class Screen>
void GameManager::CloseScreen(engine::Ref<Screen>& field) {
  if (!field) return;
  engine::Destroy(&field->gameObject());
  // Cleared at once, since OpenScreen looks only at the field: ReplayTutorial closes the guide and
  // opens a fresh one in the same call.
  field = nullptr;
}

// Only a new box gets the type: with a box of type 0 still open, a call with 2 leaves it at 0.
void GameManager::OpenMsgBoxUI(int32_t nType) {
  // The box reads its type in its own Start, which runs after Instantiate has returned.
  if (OpenScreen(_MsgBoxUI, "UI/MsgBoxUI")) _MsgBoxUI->_nType = nType;
}
void GameManager::CloseMsgBoxUI() { CloseScreen(_MsgBoxUI); }
void GameManager::OpenGuideUI() { OpenScreen(_GuideUI, "UI/GuideUI"); }
void GameManager::CloseGuideUI() { CloseScreen(_GuideUI); }
void GameManager::OpenGameToolUI() { OpenScreen(_GameToolUI, "UI/GameToolUI"); }
void GameManager::CloseGameToolUI() { CloseScreen(_GameToolUI); }
void GameManager::OpenFaceUI() { OpenScreen(_FaceUI, "UI/FaceUI"); }
void GameManager::CloseFaceUI() { CloseScreen(_FaceUI); }
void GameManager::OpenSettingUI() { OpenScreen(_SettingUI, "UI/SettingUI"); }
void GameManager::CloseSettingUI() { CloseScreen(_SettingUI); }
// The block goes back before the screen covers the board, so none stays in hand underneath it.
void GameManager::OpenNextLevelUI() {
  PutHeldBlockBack();
  OpenScreen(_NextLevelUI, "UI/NextLevelUI");
}
void GameManager::CloseNextLevelUI() { CloseScreen(_NextLevelUI); }
void GameManager::OpenGetStarsUI() { OpenScreen(_GetStarsUI, "UI/GetStarsUI"); }
void GameManager::CloseGetStarsUI() { CloseScreen(_GetStarsUI); }
void GameManager::OpenGameCompleteUI() { OpenScreen(_GameCompleteUI, "UI/GameCompleteUI"); }
void GameManager::CloseGameCompleteUI() { CloseScreen(_GameCompleteUI); }
void GameManager::OpenLevelMapUI() { OpenScreen(_LevelMapUI, "UI/LevelMapUI"); }
void GameManager::CloseLevelMapUI() { CloseScreen(_LevelMapUI); }

// The main menu is hidden rather than destroyed, so its active state counts; for the other screens
// a set field means open. The tool screen and the save notice are not tested, so neither puts the
// board out of reach.
bool GameManager::BoardInReach() const {
  if (_MainUI && _MainUI->gameObject().activeInHierarchy()) return false;
  return !_NextLevelUI && !_MsgBoxUI && !_GuideUI && !_FaceUI && !_SettingUI && !_GetStarsUI && !_GameCompleteUI &&
         !_LevelMapUI;
}

bool GameManager::BlocksMayTurn() const { return !_GuideUI || _GuideUI->LetsBlocksTurn(); }

// --- game flow

void GameManager::StoreAndShowStars() {
  // Only sets the pref. NextTip and AddStar follow with Save so that the balance reaches the disk.
  engine::PlayerPrefs::SetInt("LevelStar", _nLevelStar);
  _StarInfoUI->_TextStarInfo->SetText(std::to_string(_nLevelStar));
}

void GameManager::SetBg() {
  // A stored choice of 3 loads Image/bg/bg3. When the sprite is missing, both images are still
  // given the empty one.
  const std::string path = "Image/bg/bg" + std::to_string(kStoredBackground.Read());
  engine::Sprite background = engine::Resources::LoadSprite(path);
  if (!background) engine::Log::Warning("Background not found: " + path);
  _MainUI->_ImageBg->SetSprite(background);
  _ImageGameBg->SetSprite(background);
}

void GameManager::ChangeGameBg(int32_t index) {
  // Stored first, because SetBg takes its index from the stored choice and not from a parameter.
  engine::PlayerPrefs::SetInt("GameBg", index);
  engine::PlayerPrefs::Save();
  SetBg();
}

// The checks come first and each ends the call with the menu still showing: past the last level, a
// negative balance, a refused level. A balance of zero passes, since stars pay for tips and not
// for play.
void GameManager::PlayGame() {
  if (_nCurrentLevel >= rules::kLevelLimit) {
    OpenMsgBoxUI(kMsgAllLevelsDone);
    return;
  }
  SetBg();
  if (_nLevelStar < 0) {
    engine::Log::Info(kStarsUsedUpLine);
    _nLevelStar = 0;
    OpenMsgBoxUI(kMsgStarsUsedUp);
    return;
  }
  if (Board().levelRefused) {
    OpenMsgBoxUI(kMsgLevelDamaged);
    return;
  }
  // The guide opens by itself only until EndTutorial has stored the seen flag, which it does for a
  // skip as well.
  if (_nCurrentLevel == rules::kTutorialLevel && kStoredTutorialSeen.Read() == 0) OpenGuideUI();
  StoreAndShowStars();
  _MainUI->gameObject().SetActive(false);
  OpenGameToolUI();
}

void GameManager::PlayLevel(int32_t level) {
  // Judged by the stored level reached, not by _nCurrentLevel, which may be an earlier level
  // played again.
  if (!rules::LevelOpen(level, kStoredLevel.Read())) return;
  CloseLevelMapUI();
  // Picking the level already on the board keeps its blocks and what is left of its reward; any
  // other level starts with the full reward.
  if (level != _nCurrentLevel) {
    Board().StartLevel(level);
    _nTip = rules::kLevelReward;
  }
  PlayGame();
}

void GameManager::PlayDailyPuzzle() {
  // An open tool screen means a level is in play, so the puzzle starts only from the menu.
  if (_GameToolUI || !_DailyPuzzle) return;
  PutHeldBlockBack();
  _DailyPuzzle->Begin();
  SetBg();
  StoreAndShowStars();
  _MainUI->gameObject().SetActive(false);
  OpenGameToolUI();
}

void GameManager::LevelSolved() {
  // The reward is paid while the puzzle still runs, since ExitGameToMainUI ends it. The message
  // comes last, when the menu is back.
  if (_DailyPuzzle && _DailyPuzzle->Playing()) {
    _DailyPuzzle->Reward();
    ExitGameToMainUI();
    OpenMsgBoxUI(kMsgDailyPuzzleSolved);
    return;
  }
  OpenNextLevelUI();
}

bool GameManager::PlaysTutorial() const {
  const InvenGridManager* board = ItemButtonScript::invenManager().Get();
  return board && board->PlaysTutorial();
}

void GameManager::ExitGameToMainUI() {
  PutHeldBlockBack();
  if (InTutorialLesson()) EndTutorial(false);  // a lesson left halfway gives the player's level back
  if (_DailyPuzzle) _DailyPuzzle->End();
  // The menu's Play goes on from the level reached, whichever level was played again.
  if (const int32_t reached = kStoredLevel.Read(); _nCurrentLevel != reached) {
    // With level 12 reached and level 5 on the board, level 12 is started now and _nTip is back at
    // the full reward.
    Board().StartLevel(reached);
    _nTip = rules::kLevelReward;
  }
  _MainUI->gameObject().SetActive(true);
  _MainUI->SetShowLevel();
  CloseGameToolUI();
}

void GameManager::NextLevel() {
  PutHeldBlockBack();
  // A level played again pays only what beats the best earned on it before.
  const int32_t earned = rules::StarsBeyondBest(_nTip, LevelBest::Read(_nCurrentLevel));
  // Raised only after the old best was read; the other way round the reward would be measured
  // against itself.
  LevelBest::Raise(_nCurrentLevel, _nTip);
  if (earned > 0) PlayFeel(FeelEvent::StarEarned);
  _nLevelStar = rules::StarsAfter(_nLevelStar, earned);
  engine::Log::Info("_nTip = " + std::to_string(_nTip) + "_nLevelStar = " + std::to_string(_nLevelStar));
  // Set here and saved further down, once the board has moved on, so the reward and the advance go
  // to the disk together.
  engine::PlayerPrefs::SetInt("LevelStar", _nLevelStar);
  _StarInfoUI->_TextStarInfo->SetText(std::to_string(_nLevelStar));
  CloseNextLevelUI();
  if (_nCurrentLevel >= rules::kLevelCount) {
    // The last level's reward is earned like any other; the level is laid out afresh behind
    // the end screen, so a later Play starts it again.
    OpenGameCompleteUI();
    ReplayLevel();
    engine::PlayerPrefs::Save();
    _nTip = rules::kLevelReward;
    return;
  }
  // The advance and the reward stand even when the next level's file is refused.
  Board().NextLevel();
  engine::PlayerPrefs::Save();
  if (_GameToolUI) _GameToolUI->SetGameToolLevel();
  _nTip = rules::kLevelReward;
  engine::Log::Info("重置 _nTip = " + std::to_string(_nTip));
  LeaveIfLevelRefused();
}

void GameManager::ReplayLevel() {
  PutHeldBlockBack();
  engine::Log::Info("重玩本关");
  CloseNextLevelUI();
  InvenGridManager& board = Board();
  {
    // The tips forgotten with the board are one step with it: an undo brings both back.
    const BlockMoves::Action action(*board.moves);
    board._nCurrentTip = 0;
    board.Replay();
  }
  // Comes after the action has closed, because leaving may start another level on the board.
  LeaveIfLevelRefused();
}

void GameManager::EndTutorial(bool finished) {
  engine::PlayerPrefs::SetInt(kStoredTutorialSeen.key, 1);
  CloseGuideUI();
  // A lesson does not go through NextLevel, finished or not, so it pays no stars and advances
  // nothing.
  if (InTutorialLesson()) {
    LayLevel(lessonReturnLevel_);
    lessonReturnLevel_ = 0;
  } else if (finished) {
    NextLevel();  // saves
    return;
  }
  engine::PlayerPrefs::Save();
}

void GameManager::ReplayTutorial() {
  PutHeldBlockBack();
  CloseSettingUI();
  CloseGuideUI();
  // From level 7 this stores 7, and a second replay during the lesson keeps 7 instead of the
  // tutorial's own number. On the tutorial level itself nothing is stored, so finishing it counts
  // as ordinary play.
  if (!InTutorialLesson() && _nCurrentLevel != rules::kTutorialLevel) lessonReturnLevel_ = _nCurrentLevel;
  LayLevel(rules::kTutorialLevel);
  // When asked for from the menu, the lesson must also switch over to play, as PlayGame does.
  if (!_GameToolUI) {
    SetBg();
    StoreAndShowStars();
    _MainUI->gameObject().SetActive(false);
    OpenGameToolUI();
  }
  OpenGuideUI();
}

void GameManager::LayLevel(int32_t level) {
  // Set before the board lays the level out, since board.LayLevel() is given no number.
  _nCurrentLevel = level;
  InvenGridManager& board = Board();
  board._nCurrentTip = 0;
  board.LayLevel();
  if (_GameToolUI) _GameToolUI->SetGameToolLevel();
  LeaveIfLevelRefused();
}

void GameManager::LeaveIfLevelRefused() {
  if (!Board().levelRefused) return;
  ExitGameToMainUI();
  OpenMsgBoxUI(kMsgLevelDamaged);
}

bool GameManager::NextTip() {
  // The hand is emptied first, so the tip is judged and placed with no block in between list and
  // board.
  PutHeldBlockBack();
  InvenGridManager& board = Board();
  // A star buys blocks: a tip that would place none (all tips given, a row missing or off the
  // board) costs nothing and is not counted.
  if (!board.CanGiveTip()) return false;
  if (_nLevelStar < rules::kTipPrice) {
    _nLevelStar = 0;
    engine::PlayerPrefs::SetInt("LevelStar", _nLevelStar);
    OpenMsgBoxUI(kMsgStarsUsedUp);
    engine::Log::Info(kStarsUsedUpLine);
    return false;
  }
  // Placed first: a placement that fails throws before the star is taken. The charge and the
  // blocks then reach the disk in one save.
  board.NextTip();
  _nLevelStar = rules::StarsAfter(_nLevelStar, -rules::kTipPrice);
  StoreAndShowStars();
  engine::PlayerPrefs::Save();
  return true;
}

void GameManager::NextStep() { Board().NextStep(); }

void GameManager::AddStar(int32_t nNum) {
  // An amount of zero or less still goes through and is saved, but without the effect.
  if (nNum > 0) PlayFeel(FeelEvent::StarEarned);
  _nLevelStar = rules::StarsAfter(_nLevelStar, nNum);
  StoreAndShowStars();
  engine::PlayerPrefs::Save();
}

// When the answer is false the message is already open, so the caller only has to stop.
bool GameManager::CheckAllLevel() {
  if (_nCurrentLevel >= rules::kLevelLimit) {
    OpenMsgBoxUI(kMsgAllLevelsDone);
    return false;
  }
  return true;
}

// --- state dump

void GameManager::RegisterStateDump() {
  using nlohmann::json;
  engine::StateDump::Register("level", [this] { return json(_nCurrentLevel); });
  engine::StateDump::Register("stars", [this] { return json(_nLevelStar); });
  engine::StateDump::Register("levelReward", [this] { return json(_nTip); });
  engine::StateDump::Register("tipsTaken", [] {
    // The board is looked up at each dump and reported as null when there is none.
    const InvenGridManager* board = ItemButtonScript::invenManager().Get();
    return board ? json(board->_nCurrentTip) : json(nullptr);
  });
  engine::StateDump::Register("step", [] {
    const InvenGridManager* board = ItemButtonScript::invenManager().Get();
    return board ? json(board->_nStep) : json(nullptr);
  });
  engine::StateDump::Register("locale", [] {
    const engine::Locale* locale = engine::LocalizationSettings::SelectedLocale();
    return locale ? json(locale->name) : json(nullptr);
  });
  engine::StateDump::Register("screens", [this] {
    json shown = json::array();
    // The menu and the save notice can exist without showing, so they are asked whether they are
    // visible; for the rest a set field is enough.
    if (_MainUI && _MainUI->gameObject().activeInHierarchy()) shown.push_back("MainUI");
    if (_GameToolUI) shown.push_back("GameToolUI");
    if (_NextLevelUI) shown.push_back("NextLevelUI");
    if (_MsgBoxUI) shown.push_back("MsgBoxUI");
    if (_GuideUI) shown.push_back("GuideUI");
    if (_FaceUI) shown.push_back("FaceUI");
    if (_SettingUI) shown.push_back("SettingUI");
    if (_SaveNoticeUI && _SaveNoticeUI->Shown()) shown.push_back("SaveNoticeUI");
    if (_GetStarsUI) shown.push_back("GetStarsUI");
    if (_GameCompleteUI) shown.push_back("GameCompleteUI");
    if (_LevelMapUI) shown.push_back("LevelMapUI");
    return shown;
  });
  engine::StateDump::Register("msgBoxType", [this] { return _MsgBoxUI ? json(_MsgBoxUI->_nType) : json(nullptr); });
  engine::StateDump::Register("tutorialLesson", [this] { return json(InTutorialLesson()); });
  engine::StateDump::Register("levelMap", [] { return LevelMapUI::State(); });
  engine::StateDump::Register("savesFailing", [] { return json(engine::PlayerPrefs::LastSaveFailed()); });
}
