/*
 * Puts a puzzle made from the date on the board and pays for it through GameFlow's _nTip, which it
 * borrows from the numbered level. Begin keeps the level's value and sets the puzzle's, Reward
 * pays it out and clears it, and End restores the level's. playing_ is set from Begin to End, and
 * Reward and End do nothing without it. The menu mark and the reward both check the solved day's
 * stamp in PlayerPrefs.
 */
#include "Script/DailyPuzzle.h"

#include <nlohmann/json.hpp>

#include "Script/CreateItem/LoadItemDatabase.h"
#include "Script/GameFlow.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/Misc/Require.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/StateDump.h"
#include "engine/Time.h"

namespace {

constexpr const char* kDumpKey = "dailyPuzzle";

}  // namespace

void DailyPuzzle::Awake() {
  using nlohmann::json;
  engine::StateDump::Register(kDumpKey, [self = engine::Ref<DailyPuzzle>(this)] {
    if (!self) return json(nullptr);
    json lastSolve = nullptr;
    if (const std::optional<Solve>& solve = self->lastSolve_) {
      lastSolve = {{"date", solve->day.Iso()}, {"starsPaid", solve->starsPaid}, {"alreadyRewarded", solve->alreadyRewarded}};
    }
    return json{{"name", "DailyPuzzle"},
                {"today", Today().Iso()},
                {"solvedToday", self->SolvedToday()},
                {"playing", self->Playing() ? json(self->playing_->Iso()) : json(nullptr)},
                {"lastSolve", lastSolve}};
  });
}

void DailyPuzzle::Start() {
  ShowSolvedMark();
  ScheduleNewDay();
}

void DailyPuzzle::OnDestroy() { engine::StateDump::Unregister(kDumpKey); }

void DailyPuzzle::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(board);
  visit(_ObjDone);
}

rules::CalendarDay DailyPuzzle::Today() {
  const engine::LocalDate today = engine::Calendar::Today();
  return {today.year, today.month, today.day};
}

bool DailyPuzzle::SolvedToday() const { return engine::PlayerPrefs::GetString(kSolvedKey) == Today().Stamp(); }

void DailyPuzzle::Begin() {
  GameFlow& game = RequireGameManager();
  const rules::CalendarDay day = Today();
  const rules::Catalogue catalogue = RequireComponent<LoadItemDatabase>(RequireWithTag("ItemDatabase")).Kinds();
  std::vector<rules::LevelBlock> level = rules::DailyPuzzle(catalogue, day);
  engine::Log::Info("Daily puzzle " + day.Iso());
  // Only the first Begin keeps the level's reward: on a second one without End, _nTip already
  // holds the puzzle's value, and End would restore that instead.
  if (!playing_) levelReward_ = game._nTip;
  game._nTip = SolvedToday() ? 0 : rules::kDailyPuzzleStars;
  playing_ = day;
  board->PlayGivenLevel(std::move(level));
}

void DailyPuzzle::Reward() {
  if (!playing_) return;
  GameFlow& game = RequireGameManager();
  // The day it was started counts, should midnight pass during play.
  Solve solve{.day = *playing_, .alreadyRewarded = engine::PlayerPrefs::GetString(kSolvedKey) == playing_->Stamp()};
  if (!solve.alreadyRewarded) {
    solve.starsPaid = game._nTip;
    // Set before AddStar so that its save covers the stamp too. A puzzle started on 20270105 and
    // solved after midnight stores 20270105, so SolvedToday, comparing with 20270106, stays false
    // and the new day's puzzle still pays.
    engine::PlayerPrefs::SetString(kSolvedKey, playing_->Stamp());
    game.AddStar(solve.starsPaid);  // saves
  }
  lastSolve_ = solve;
  game._nTip = 0;
  ShowSolvedMark();
}

void DailyPuzzle::End() {
  if (!playing_) return;
  playing_.reset();
  RequireGameManager()._nTip = levelReward_;
  board->PlayLevelFile();
  ShowSolvedMark();
}

void DailyPuzzle::ShowSolvedMark() {
  if (_ObjDone) _ObjDone->SetActive(SolvedToday());
}

void DailyPuzzle::ScheduleNewDay() {
  constexpr double kPastMidnight = 0.5;
  engine::Scene* scene = gameObject().scene();
  if (!scene) return;
  const engine::Ref<DailyPuzzle> self(this);
  // The half second puts the redraw past the date change: scheduled ten seconds before midnight,
  // it fires after 10.5 seconds. Each run schedules the next, and self is tested because the
  // component may be gone by then.
  scene->timers().After(engine::Calendar::SecondsUntilTomorrow() + kPastMidnight, [self] {
    if (!self) return;
    self->ShowSolvedMark();
    self->ScheduleNewDay();
  });
}
