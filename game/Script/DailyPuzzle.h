// The day's puzzle as the player meets it: made from today's date when its menu button is
// pressed, played on the board like any level, and paying its reward once a day, stored the
// moment it is earned. Back in the menu the board holds the current numbered level again.
#pragma once

#include <cstdint>
#include <optional>

#include "Rules/DailyPuzzle.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class InvenGridManager;

class DailyPuzzle : public engine::Cloneable<DailyPuzzle> {
 public:
  // The stamp ("20270105") of the last day whose puzzle was solved.
  static constexpr const char* kSolvedKey = "DailyPuzzle";

  engine::Ref<InvenGridManager> board;
  engine::Ref<engine::GameObject> _ObjDone;  // the menu button's mark: today's is solved

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  // What the last solve of a day's puzzle paid: its stars, or none because that day's were
  // already earned.
  struct Solve {
    rules::CalendarDay day;
    int32_t starsPaid = 0;
    bool alreadyRewarded = false;
  };

  static rules::CalendarDay Today();
  bool SolvedToday() const;
  bool Playing() const { return playing_.has_value(); }
  const std::optional<Solve>& LastSolve() const { return lastSolve_; }

  // Today's puzzle onto the board, with its reward as the level reward: the day's stars, or
  // none once they are earned.
  void Begin();
  // The reward, once a day: stored and saved with the stars before anything else happens; the
  // solve is kept for the message that tells the player.
  void Reward();
  // The numbered level back on the board, with its reward.
  void End();

 private:
  void ShowSolvedMark();
  // A game left open over midnight shows the new day's button.
  void ScheduleNewDay();

  std::optional<rules::CalendarDay> playing_;
  std::optional<Solve> lastSolve_;
  int32_t levelReward_ = 0;  // the numbered level's, kept while the puzzle is played
};
