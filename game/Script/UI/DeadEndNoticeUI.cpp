/*
 * Each frame Update reads the position in play, and when it differs from the last one hides the
 * banner and starts a new search on it. While that search is undecided, each frame advances it by
 * placementsPerFrame, and a DeadEnd verdict shows the banner. With the banner up, the undo and tip
 * buttons are refreshed every frame. ReadPosition brings equal situations to one form, so
 * reordering or turning the blocks left does not restart the search.
 */
#include "Script/UI/DeadEndNoticeUI.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "Rules/LevelRules.h"
#include "Script/GameFlow.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/Require.h"
#include "Script/UI/GameToolUI.h"
#include "engine/StateDump.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"

namespace {

constexpr const char* kDumpKey = "deadEndNotice";

}  // namespace

void DeadEndNoticeUI::Awake() {
  using nlohmann::json;
  engine::StateDump::Register(kDumpKey, [self = engine::Ref<DeadEndNoticeUI>(this)] {
    // The callback holds a Ref and tests it, so a dump asked for once the component is gone
    // reports null.
    if (!self) return json(nullptr);
    json buttons = json::array();
    for (const engine::Ref<engine::Button>* button : {&self->_BtnUndo, &self->_BtnTip}) {
      if (self->Shown() && *button && (*button)->gameObject().activeInHierarchy()) buttons.push_back((*button)->gameObject().name);
    }
    return json{{"name", "DeadEndNotice"},
                {"visible", self->Shown()},
                {"text", self->Shown() ? json(self->_TextNotice->text()) : json(nullptr)},
                {"buttons", buttons}};
  });
}

void DeadEndNoticeUI::OnDestroy() { engine::StateDump::Unregister(kDumpKey); }

void DeadEndNoticeUI::Start() {
  const engine::Ref<DeadEndNoticeUI> self(this);
  // The same undo as the toolbar's and the keyboard's, and the same tip as the toolbar's.
  _BtnUndo->onClick.AddListener([self] { self->board->UndoMove(); });
  _BtnTip->onClick.AddListener([] {
    GameFlow& game = RequireGameManager();
    if (game._GameToolUI) game._GameToolUI->OnTipButton();
  });
  Show(false);
}

void DeadEndNoticeUI::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(board);
  visit(moves);
  visit(_ObjBanner);
  visit(_TextNotice);
  visit(_BtnUndo);
  visit(_BtnTip);
}

bool DeadEndNoticeUI::Shown() const { return _ObjBanner && _ObjBanner->activeInHierarchy(); }

bool DeadEndNoticeUI::Searching() const {
  // Having no search counts as not searching, the same as a search that has decided.
  return search_ && search_->verdict() == rules::DeadEndSearch::Verdict::Searching;
}

bool DeadEndNoticeUI::ReadPosition(Position& position) const {
  const GameFlow* game = FindGameManager();
  const InvenGridManager& grid = board.Require();
  if (!game || !game->_GameToolUI || game->_NextLevelUI || grid._bIsEditorMode || grid.levelRefused) return false;
  const int32_t slots = grid.gridSize.x * grid.gridSize.y;
  // Each slot takes one bit of a 64-bit mask, so a board beyond kMaxSlots is treated as not in
  // play.
  if (slots < 1 || slots > rules::BoardShape::kMaxSlots) return false;
  position.freeMask = 0;
  position.blocksLeft.clear();
  for (int32_t y = 0; y < grid.gridSize.y; ++y) {
    for (int32_t x = 0; x < grid.gridSize.x; ++x) {
      // Bits run row by row: on a board 5 wide, slot (2, 1) is bit 1 * 5 + 2 = 7. The 1 has to be
      // 64 bits wide, as shifting a plain int that far would be undefined on larger boards.
      if (grid.AreaIsFree({x, y}, {1, 1})) position.freeMask |= uint64_t{1} << (y * grid.gridSize.x + x);
    }
  }
  for (const ItemRef& record : *grid.listManager->currentItemList) position.blocksLeft.push_back(record->Size);
  // A block in the hand still needs a place, so it counts among the blocks left.
  if (ItemScript::selectedItem()) position.blocksLeft.push_back(ItemScript::RecordOf(*ItemScript::selectedItem())->Size);
  // A turn of a block in the list is no new position.
  for (IntVector2& size : position.blocksLeft) {
    // The smaller side goes first: 3x1 and 1x3 both become 1x3.
    if (size.x > size.y) std::swap(size.x, size.y);
  }
  // Sorted so that the order in the list does not matter when two positions are compared.
  std::sort(position.blocksLeft.begin(), position.blocksLeft.end(),
            [](IntVector2 a, IntVector2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  return true;
}

void DeadEndNoticeUI::Update() {
  const bool inPlay = ReadPosition(read_);
  // Out of play the positions are not compared, because ReadPosition may have returned before
  // filling read_.
  if (inPlay != inPlay_ || (inPlay && read_ != position_)) {
    inPlay_ = inPlay;
    // A swap lets both vectors keep their buffers for the next frames, where a copy could
    // allocate.
    std::swap(position_, read_);
    search_.reset();
    Show(false);
    if (inPlay_) search_.emplace(rules::BoardShape(board->gridSize), position_.freeMask, position_.blocksLeft);
  }
  if (!Searching()) {
    if (Shown()) ShowWaysOut();
    return;
  }
  // A search that ends with another verdict leaves the banner hidden.
  if (search_->Advance(placementsPerFrame) == rules::DeadEndSearch::Verdict::DeadEnd) Show(true);
}

void DeadEndNoticeUI::Show(bool shown) {
  // The buttons are set before the banner becomes active, so it does not appear with those of an
  // earlier showing.
  if (shown) ShowWaysOut();
  if (_ObjBanner->activeSelf() != shown) _ObjBanner->SetActive(shown);
}

// Only the ways out that work now: the history may empty and the tips run out while it shows.
void DeadEndNoticeUI::ShowWaysOut() {
  _BtnUndo->gameObject().SetActive(moves->CanUndo());
  _BtnTip->gameObject().SetActive(board->_nCurrentTip < rules::kMaxTips);
}
