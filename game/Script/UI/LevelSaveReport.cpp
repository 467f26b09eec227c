/*
 * Turns the result of a level save into one sentence on the label of the same object. Show stores
 * the outcome, level and verdict, then Apply writes Text() to the label; a language change runs
 * the same Apply, so the sentence is rebuilt from the stored values. Text picks the sentence by
 * outcome and passes a saved level to SavedText, which calls FindingText when a rule is broken.
 * Between OnEnable and OnDisable the state dump reads the same Text().
 */
#include "Script/UI/LevelSaveReport.h"

#include <nlohmann/json.hpp>

#include "Rules/LevelRules.h"
#include "Script/UI/NewTable.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/StateDump.h"
#include "engine/Ui/Text.h"

namespace {

constexpr const char* kDumpKey = "levelSave";

using std::to_string;

// The rule of the level form a covered board breaks, as the end of a sentence.
std::string FindingText(const rules::LevelVerdict& verdict) {
  // Kind names are entries of the string table, as in the item list.
  const std::string kind = verdict.kindName.empty() ? std::string() : NewTableText(verdict.kindName);
  // The finding is dereferenced without a test, so a caller checks it first, as SavedText does.
  switch (verdict.finding->fault) {
    case rules::Fault::BlockCount:
      return NewTableFormat("Rule block count", {to_string(verdict.blockCount), to_string(rules::kBlockCount)});
    case rules::Fault::ObstacleKind:
      return NewTableFormat("Rule obstacles first", {to_string(rules::kObstacleCount)});
    case rules::Fault::PieceKind:
      return NewTableFormat("Rule not a piece", {kind, to_string(rules::kPieceCount)});
    case rules::Fault::PieceSize:
      return NewTableFormat("Rule piece size", {kind});
    case rules::Fault::PieceTwice:
      return NewTableFormat("Rule piece twice", {kind});
    case rules::Fault::Tutorial:
      return NewTableFormat("Rule tutorial", {kind, rules::kTutorialAnchor.ToString()});
    default:
      return NewTableText("Rule other");
  }
}

// The first condition that holds decides, so their order is a ranking. A verdict for level 7 with
// freeSlots 2 and a finding gives "Saved slots free" with 7 and 2, and the finding goes
// unmentioned.
std::string SavedText(int32_t level, const rules::LevelVerdict& verdict) {
  const std::string number = to_string(level);
  if (verdict.refused) return NewTableFormat("Saved damaged", {number});
  if (verdict.freeSlots == 1) return NewTableFormat("Saved one slot free", {number});
  if (verdict.freeSlots > 1) return NewTableFormat("Saved slots free", {number, to_string(verdict.freeSlots)});
  if (verdict.finding) return NewTableFormat("Saved but", {number, FindingText(verdict)});
  // Tested before the exact counts, so a capped count reads as a minimum even when it is 1.
  if (verdict.waysCapped) return NewTableFormat("Saved at least ways", {number, to_string(verdict.ways)});
  if (verdict.ways == 1) return NewTableFormat("Saved one way", {number});
  return NewTableFormat("Saved ways", {number, to_string(verdict.ways)});
}

}  // namespace

void LevelSaveReport::Show(Outcome outcome, int32_t level, rules::LevelVerdict verdict) {
  outcome_ = outcome;
  level_ = level;
  verdict_ = std::move(verdict);
  Apply();
}

std::string LevelSaveReport::Text() const {
  // Before the first save this empty text also clears whatever the label held.
  if (!outcome_) return {};
  switch (*outcome_) {
    case Outcome::NoName:
      return NewTableText("Save no name");
    case Outcome::BadNumber:
      return NewTableFormat("Save bad number", {to_string(rules::kLowestLevel), to_string(rules::kLevelLimit)});
    case Outcome::EmptyBoard:
      return NewTableFormat("Save empty board", {to_string(level_)});
    case Outcome::NotWritten:
      return NewTableFormat("Save failed", {to_string(level_)});
    case Outcome::Saved:
      return SavedText(level_, verdict_);
  }
  return {};
}

void LevelSaveReport::OnEnable() {
  localeChanged_ = engine::LocalizationSettings::OnLocaleChanged([this] { Apply(); });
  // The language may have changed while no subscription was held, so the label is written once
  // now.
  Apply();
  const engine::Ref<LevelSaveReport> self(this);
  engine::StateDump::Register(kDumpKey, [self] {
    // Null in the dump means no save yet, which keeps it distinct from a note.
    return self && self->outcome_ ? nlohmann::json(self->Text()) : nlohmann::json(nullptr);
  });
}

void LevelSaveReport::OnDisable() {
  localeChanged_ = {};
  engine::StateDump::Unregister(kDumpKey);
}

void LevelSaveReport::Apply() {
  if (auto* label = gameObject().GetComponent<engine::Text>()) label->SetText(Text());
}
