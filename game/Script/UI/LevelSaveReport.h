// The designer's note under the save button: what the last save did and what the level checks
// found, in the selected language and again after another one is picked. The state dump shows it
// as "levelSave".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Rules/LevelVerdict.h"
#include "engine/Component.h"
#include "engine/Subscription.h"

class LevelSaveReport : public engine::Cloneable<LevelSaveReport> {
 public:
  enum class Outcome {
    NoName,      // nothing typed in the level field
    BadNumber,   // not a level number from rules::kLowestLevel to rules::kLevelLimit
    EmptyBoard,  // nothing on the board to save
    NotWritten,  // the file could not be written
    Saved,       // written; the verdict says what the checks found
  };

  // Shows a save's outcome for `level` (none for NoName and BadNumber), with the verdict of a
  // saved level.
  void Show(Outcome outcome, int32_t level = 0, rules::LevelVerdict verdict = {});
  // The note in the selected language; empty before the first save.
  std::string Text() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply();

  std::optional<Outcome> outcome_;
  int32_t level_ = 0;
  rules::LevelVerdict verdict_;
  engine::Subscription localeChanged_;  // while enabled
};
