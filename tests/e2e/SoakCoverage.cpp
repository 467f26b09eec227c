/*
 * Gathers over a whole run which screens were shown, the highest level and the errors logged, then
 * compares the screens with a fixed list and formats the result. NoteFrame reads the game
 * manager's fields after a frame, and NoteLog tallies the error lines of a log by message. Missing
 * and Summary only read what those two gathered. Screens are compared as strings, so a name
 * inserted while noting must match its entry in AllScreens exactly.
 */
#include "SoakCoverage.h"

#include <algorithm>
#include <iterator>

#include "Script/GameManager.h"
#include "Script/UI/MainUI.h"

namespace {

constexpr const char* kLanguagePanel = "language panel";

// A screen counts as shown as soon as its reference tests true; its active state is not looked at,
// unlike that of the menu in NoteFrame.
template <class Screen>
void NoteScreen(std::set<std::string>& seen, const engine::Ref<Screen>& field, const char* name) {
  if (field) seen.insert(name);
}

}  // namespace

const std::set<std::string>& SoakCoverage::AllScreens() {
  static const std::set<std::string> all = {"MainUI", "GameToolUI", "NextLevelUI", "MsgBoxUI",  "GuideUI",
                                            "FaceUI", "SettingUI",  "GetStarsUI",  kLanguagePanel};
  return all;
}

void SoakCoverage::NoteFrame() {
  const GameManager* game = GameManager::ins();
  if (!game) return;
  // The maximum keeps the result when a later start begins at a lower level.
  highestLevel_ = std::max(highestLevel_, game->_nCurrentLevel);
  if (const MainUI* menu = game->_MainUI.Get(); menu && menu->gameObject().activeInHierarchy()) {
    screens_.insert("MainUI");
    if (const engine::GameObject* panel = menu->_ObjGameLanguage.Get(); panel && panel->activeInHierarchy()) {
      screens_.insert(kLanguagePanel);
    }
  }
  NoteScreen(screens_, game->_GameToolUI, "GameToolUI");
  NoteScreen(screens_, game->_NextLevelUI, "NextLevelUI");
  NoteScreen(screens_, game->_MsgBoxUI, "MsgBoxUI");
  NoteScreen(screens_, game->_GuideUI, "GuideUI");
  NoteScreen(screens_, game->_FaceUI, "FaceUI");
  NoteScreen(screens_, game->_SettingUI, "SettingUI");
  NoteScreen(screens_, game->_GetStarsUI, "GetStarsUI");
}

// Moves `seen` to the end of the log, so a second call on the same log counts nothing twice. A new
// log needs a count that starts at 0 again.
void SoakCoverage::NoteLog(const engine::LogCapture& log, size_t& seen) {
  const auto& lines = log.Lines();
  for (; seen < lines.size(); ++seen) {
    if (lines[seen].level == engine::LogLevel::Error) ++errors_[lines[seen].message];
  }
}

std::set<std::string> SoakCoverage::Missing() const {
  std::set<std::string> missing;
  // set_difference needs both ranges sorted alike, which the two std::set operands guarantee.
  std::ranges::set_difference(AllScreens(), screens_, std::inserter(missing, missing.end()));
  return missing;
}

std::string SoakCoverage::Summary() const {
  std::string text = "screens shown:";
  for (const std::string& s : screens_) text += " " + s;
  // The size counts distinct messages: one error logged three times gives "1 kinds" here and a "3
  // ×" line below.
  text += "\nhighest level: " + std::to_string(highestLevel_) + "\nerrors logged: " + std::to_string(errors_.size()) + " kinds";
  for (const auto& [message, count] : errors_) text += "\n  " + std::to_string(count) + " × " + message;
  return text;
}
