/*
 * Drives the real game through input events and the reference model through method calls, one
 * action at a time, and reports the first difference. Next draws a random action from the model's
 * state. Play reads from the game what the model cannot know, performs the gesture, applies the
 * same move to model_ and ends in Compare. Input passes through Frame, which also records it as
 * replay lines, so a run can be replayed without the model. Text and Parse carry actions to and
 * from replay files.
 */
#include "ModelRun.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Script/GameManager.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/Holdings/HoldingsAudit.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/InventoryGrid/SlotSectorScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/UI/MainUI.h"
#include "engine/GameObject.h"
#include "engine/Replay.h"
#include "engine/Time.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/ScrollRect.h"

namespace {

using Vector2 = engine::Vector2;
using Kind = ModelAction::Kind;
using CallOff = ModelAction::CallOff;
using Place = DropPoint::Place;

constexpr Vector2 kScreen{1920, 1080};
constexpr float kPastTheDragThreshold = 12;
// Lies apart from the dragging finger, whose own position is the drag's target.
constexpr Vector2 kSecondFinger{1500, 300};
constexpr int32_t kTopLevel = 40;

InvenGridManager& Board() { return ItemButtonScript::invenManager().Require(); }

struct ShownButton {
  engine::Rect rect;
  const ItemButtonScript* button;
};

// Buttons the list's viewport shows enough of to be pressed.
std::vector<ShownButton> ShownButtons() {
  std::vector<ShownButton> shown;
  for (const auto& object : Board().listManager->currentButtonList) {
    engine::Rect r = object->transform().worldRect();
    if (const auto* view = object->GetComponentInParent<engine::ScrollRect>()) r = r.Intersect(view->viewportRect().worldRect());
    if (r.width > 20 && r.height > 20) shown.push_back({r, object->GetComponent<ItemButtonScript>()});
  }
  return shown;
}

// Finds the point by the quarter's own number instead of computing it from the slot's size, so it
// follows the layout on screen. A quarter that is absent throws, which the test's loops catch and
// report as a failure of that action.
Vector2 SectorPoint(IntVector2 slot, int32_t quadNum) {
  for (const SlotSectorScript* sector : Board().slotGrid.at(slot.x, slot.y)->GetComponentsInChildren<SlotSectorScript>()) {
    if (sector->QuadNum == quadNum) return sector->transform().worldRect().center();
  }
  throw std::logic_error("slot " + slot.ToString() + " has no quarter " + std::to_string(quadNum));
}

const char* PlaceName(Place p) {
  switch (p) {
    case Place::Slot: return "slot";
    case Place::OverTheList: return "list";
    case Place::BesideTheBoard: return "beside";
    case Place::OffTheWindow: return "off-window";
    case Place::BoardPadding: return "padding";
  }
  return "slot";
}

// These words are the replay file format, written by Text and looked up by Parse. Renaming one
// makes kept replays that use it throw as unknown actions.
const std::map<std::string, Kind> kKindNames = {
    {"drag-list", Kind::DragList}, {"drag-board", Kind::DragBoard}, {"tap-board", Kind::TapBoard},
    {"tap-off", Kind::TapOff},     {"call-off", Kind::CallOff},     {"control", Kind::Control},
    {"keys", Kind::Keys},          {"wheel", Kind::Wheel}};
const std::map<std::string, CallOff> kCallOffNames = {{"escape", CallOff::Escape},
                                                      {"secondary", CallOff::SecondaryButton},
                                                      {"blur", CallOff::FocusLost},
                                                      {"second-finger", CallOff::SecondFinger}};

template <class Map, class Value>
std::string NameOf(const Map& names, Value v) {
  for (const auto& [name, value] : names) {
    if (value == v) return name;
  }
  return "?";
}

// The game's books by kind, as the model keeps them.
ModelBooks GameBooks() {
  ModelBooks books;
  const InvenGridManager& board = Board();
  std::vector<const engine::GameObject*> seen;
  for (int32_t x = 0; x < board.gridSize.x; ++x) {
    for (int32_t y = 0; y < board.gridSize.y; ++y) {
      const SlotScript& slot = board.SlotAt({x, y});
      const engine::GameObject* block = slot.storedItemObject.Get();
      if (!block || std::find(seen.begin(), seen.end(), block) != seen.end()) continue;
      seen.push_back(block);
      const ItemClass& record = *ItemScript::RecordOf(*block);
      books.board.insert({record.GlobalID, slot.storedItemStartPos, record.Size});
    }
  }
  for (const ItemRef& record : *board.listManager->currentItemList) books.list.insert(record->GlobalID);
  if (ItemScript::selectedItem()) books.hand = ItemScript::RecordOf(*ItemScript::selectedItem())->GlobalID;
  return books;
}

DropPoint At(Place place) {
  DropPoint at;
  at.place = place;
  return at;
}
DropPoint Beside() { return At(Place::BesideTheBoard); }
DropPoint OverTheList() { return At(Place::OverTheList); }

// For a touch, the button field carries the finger's number: Finger passes it in that position.
engine::InputEvent Event(engine::InputEvent::Type type, Vector2 p = {}, int button = 0) {
  engine::InputEvent e;
  e.type = type;
  e.position = p;
  e.button = button;
  return e;
}

}  // namespace

// --- the actions as text

std::string ModelAction::Text() const {
  std::ostringstream out;
  out << NameOf(kKindNames, kind);
  switch (kind) {
    case Kind::DragList: out << ' ' << index; break;
    case Kind::DragBoard:
    case Kind::TapBoard: out << ' ' << from.x << ' ' << from.y << ' ' << fromQuad; break;
    case Kind::Control:
    case Kind::Keys: out << ' ' << name; break;
    default: break;
  }
  if (kind == Kind::DragList || kind == Kind::DragBoard || kind == Kind::TapOff) {
    out << " to " << PlaceName(to.place);
    if (to.place == Place::Slot) out << ' ' << to.slot.x << ' ' << to.slot.y << ' ' << to.quadNum;
  }
  if (callOff != CallOff::None) out << ' ' << NameOf(kCallOffNames, callOff);
  if (touch) out << " touch";
  return out.str();
}

// The first word picks which operands follow; after those, the target, the call-off and "touch"
// may come in any order. An unknown word throws, so a mistyped replay does not run as some other
// action.
ModelAction ModelAction::Parse(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  in >> word;
  const auto kind = kKindNames.find(word);
  if (kind == kKindNames.end()) throw std::invalid_argument("unknown action: " + line);
  ModelAction a;
  a.kind = kind->second;
  switch (a.kind) {
    case Kind::DragList: in >> a.index; break;
    case Kind::DragBoard:
    case Kind::TapBoard: in >> a.from.x >> a.from.y >> a.fromQuad; break;
    case Kind::Control:
    case Kind::Keys: in >> a.name; break;
    default: break;
  }
  while (in >> word) {
    if (word == "to") {
      in >> word;
      for (Place p : {Place::Slot, Place::OverTheList, Place::BesideTheBoard, Place::OffTheWindow, Place::BoardPadding}) {
        if (word == PlaceName(p)) a.to.place = p;
      }
      if (a.to.place == Place::Slot) in >> a.to.slot.x >> a.to.slot.y >> a.to.quadNum;
    } else if (word == "touch") {
      a.touch = true;
    } else if (const auto c = kCallOffNames.find(word); c != kCallOffNames.end()) {
      a.callOff = c->second;
    } else {
      throw std::invalid_argument("unknown word \"" + word + "\" in action: " + line);
    }
  }
  // The loop ends with the stream failed in any case, but at the end of the line eof is set as
  // well. Failure without eof means that a number could not be read, as in "drag-list x".
  if (in.fail() && !in.eof()) throw std::invalid_argument("malformed action: " + line);
  return a;
}

// --- the run

std::string ModelRun::PrefsJson(int32_t level) {
  return R"({"CurrentLevel": )" + std::to_string(level) + R"(, "LevelStar": 1000000})";
}

// Seeding happens in a member's constructor because members are built before the constructor's
// body runs. seeded_ has to be declared ahead of live_ for the seed to be set before the game is
// built.
ModelRun::Seeded::Seeded(uint32_t seed) { engine::Random::Seed(seed); }

// Presses Play so that the first action finds the board open. That press is recorded like any
// other input: frame_ starts at 1 and Frame counts up first, so its move, down and up are frames
// 2, 3 and 4.
ModelRun::ModelRun(int32_t level, uint32_t seed)
    : seeded_(seed), live_(kScreen, PrefsJson(level), GameOptions{.designer = true}), model_(level), frame_(1) {
  const engine::GameObject& play = live_.game()._MainUI->_BtnPlay->gameObject();
  Tap(testsupport::LiveGame::CentreOf(play));
  if (const engine::GameObject* audit = engine::GameObject::Find("HoldingsAudit")) {
    // Reported with the rest after each action, not fatal in the middle of one.
    audit->GetComponent<HoldingsAudit>()->onFault = [](const std::string&) {};
  }
}

void ModelRun::Frame(std::vector<engine::InputEvent> events) {
  ++frame_;
  for (engine::InputEvent& e : events) {
    // The line is formatted before the event is moved into the queue, as a moved-from event can no
    // longer be relied on. All input has to come through here, or the replay would lack it.
    lines_.push_back(engine::FormatReplayLine(frame_, e));
    live_.runtime().platform().Queue(std::move(e));
  }
  live_.runtime().Step();
}

void ModelRun::Pointer(engine::InputEvent::Type type, Vector2 p, int button) { Frame({Event(type, p, button)}); }

void ModelRun::Finger(engine::TouchPhase phase, Vector2 p, int finger) {
  engine::InputEvent e = Event(engine::InputEvent::Type::Touch, p, finger);
  e.phase = phase;
  Frame({e});
}

// Each part gets a frame of its own, and the move comes first so that the pointer is already over
// the target when the button goes down.
void ModelRun::Tap(Vector2 p) {
  Pointer(engine::InputEvent::Type::Move, p);
  Pointer(engine::InputEvent::Type::Down, p);
  Pointer(engine::InputEvent::Type::Up, p);
}

void ModelRun::Release(const ModelAction& a, Vector2 p) {
  if (a.touch) {
    // The second finger went down in CallOffNow and is lifted here, before the first, so no finger
    // stays down into the next action.
    if (a.callOff == CallOff::SecondFinger) Finger(engine::TouchPhase::Ended, kSecondFinger, 1);
    Finger(engine::TouchPhase::Ended, p);
  } else {
    Pointer(engine::InputEvent::Type::Up, p);
  }
}

void ModelRun::CallOffNow(CallOff callOff, Vector2 p) {
  switch (callOff) {
    case CallOff::Escape: {
      engine::InputEvent key = Event(engine::InputEvent::Type::Key);
      key.text = "Escape";
      Frame({key});
      break;
    }
    // Button 1 is pressed and released while a drag may still hold button 0; Release lets that one
    // go afterwards.
    case CallOff::SecondaryButton:
      Pointer(engine::InputEvent::Type::Down, p, 1);
      Pointer(engine::InputEvent::Type::Up, p, 1);
      break;
    case CallOff::FocusLost: Frame({Event(engine::InputEvent::Type::FocusLost)}); break;
    case CallOff::SecondFinger: Finger(engine::TouchPhase::Began, kSecondFinger, 1); break;
    case CallOff::None: break;
  }
}

void ModelRun::Drag(const ModelAction& a, Vector2 from) {
  // The target is worked out before the press, so nothing that the drag changes on screen can
  // shift it.
  const Vector2 to = PointOf(a.to);
  // A short first move turns the press into a drag before the long one to the target. The call-off
  // comes at the target, ahead of the release, so that the release finds the hand already emptied.
  const Vector2 started = from + Vector2(0, kPastTheDragThreshold);
  if (a.touch) {
    Finger(engine::TouchPhase::Began, from);
    Finger(engine::TouchPhase::Moved, started);
    Finger(engine::TouchPhase::Moved, to);
  } else {
    Pointer(engine::InputEvent::Type::Move, from);
    Pointer(engine::InputEvent::Type::Down, from);
    Pointer(engine::InputEvent::Type::Move, started);
    Pointer(engine::InputEvent::Type::Move, to);
  }
  CallOffNow(a.callOff, to);
  Release(a, to);
}

Vector2 ModelRun::PointOf(const DropPoint& at) const {
  const engine::Rect board = Board().transform().worldRect();
  switch (at.place) {
    case Place::Slot: return SectorPoint(at.slot, at.quadNum);
    case Place::OverTheList: {
      const engine::GameObject& content = Board().listManager->gameObject();
      const auto* view = content.GetComponentInParent<engine::ScrollRect>();
      return (view ? view->viewportRect().worldRect() : content.transform().worldRect()).center();
    }
    // Just outside the board: with its right edge at 900 the point is at 907. The padding point
    // below is 3 inside the left edge, within the board's rectangle but meant to miss the slots.
    case Place::BesideTheBoard: return {board.xMax() + 7, board.y + 60};
    case Place::OffTheWindow: return {-30, board.center().y};
    case Place::BoardPadding: return {board.x + 3, board.center().y};
  }
  return {};
}

std::optional<std::string> ModelRun::Play(const ModelAction& a) {
  // The level complete screen covers the play area: only its own buttons are played then (a
  // shrunk run may still hold other actions).
  if (model_.levelComplete() && a.name != "ButtonNextLevel" && a.name != "ButtonReplay") return Compare();
  // Taken before the gesture, as the model's hand changes below. A block can already be held here
  // after a tap, and then a drag ends by placing that block instead of picking up another.
  const bool held = model_.holding();
  const auto dropOrCallOff = [&] {
    if (a.callOff != CallOff::None) {
      model_.PutBack();
    } else {
      model_.Drop(a.to);
    }
  };
  switch (a.kind) {
    case Kind::DragList: {
      const std::vector<ShownButton> shown = ShownButtons();
      if (shown.empty()) break;
      // The remainder keeps any index usable when the number of buttons changes, as it does while
      // a run is shrunk: 57 with nine shown presses number 3.
      const ShownButton& pressed = shown[static_cast<size_t>(a.index) % shown.size()];
      const ItemClass& record = *pressed.button->item;
      // Kind and size are copied before the drag, because it takes this block out of the list and
      // the button need not outlive that.
      const int32_t kind = record.GlobalID;
      const IntVector2 size = record.Size;
      Drag(a, pressed.rect.center());
      if (!held) model_.TakeFromList(kind, size);
      dropOrCallOff();
      break;
    }
    case Kind::DragBoard: {
      const engine::GameObject* block = Board().SlotAt(a.from).storedItemObject.Get();
      // Asked of the game before the gesture moves the block. The model has no rule for which
      // blocks may be lifted; when the game refuses, the model stays as it was and Compare checks
      // that the game did too.
      const bool liftable = !held && block && Board().CanLift(*block);
      Drag(a, SectorPoint(a.from, a.fromQuad));
      if (liftable) model_.Lift(a.from, false);
      if (held || liftable) dropOrCallOff();
      break;
    }
    case Kind::TapBoard: {
      const engine::GameObject* block = Board().SlotAt(a.from).storedItemObject.Get();
      const bool liftable = !held && block && Board().CanLift(*block);
      Tap(SectorPoint(a.from, a.fromQuad));
      // With a block in hand a tap on the board is a drop, whatever lies under it; with an empty
      // hand it lifts, and the block stays in hand after the release.
      if (held) {
        model_.Drop({Place::Slot, a.from, a.fromQuad});
      } else if (liftable) {
        model_.Lift(a.from, true);
      }
      break;
    }
    case Kind::TapOff:
      Tap(PointOf(a.to));
      if (held) model_.Drop(a.to);
      break;
    case Kind::CallOff:
      CallOffNow(a.callOff, PointOf(Beside()));
      model_.PutBack();
      break;
    case Kind::Keys: {
      engine::InputEvent key = Event(engine::InputEvent::Type::Key);
      const engine::KeyChord chord = engine::ParseKeyChord(a.name);
      key.text = chord.name;
      key.modifiers = chord.modifiers;
      Frame({key});
      if (a.name == "Ctrl+Z") {
        // Called even with nothing to undo, unlike the button's case in PlayControl: the keys
        // still put a held block back.
        model_.Undo();
      } else {
        model_.Redo();
      }
      break;
    }
    // Scrolling must leave the books alone, so the model is not told. What it does change is which
    // buttons later drags can press.
    case Kind::Wheel:
      Pointer(engine::InputEvent::Type::Move, PointOf(OverTheList()));
      {
        engine::InputEvent wheel = Event(engine::InputEvent::Type::Wheel);
        wheel.wheel = a.index % 2 == 0 ? 2.0f : -2.0f;
        Frame({wheel});
      }
      break;
    case Kind::Control:
      if (auto fault = PlayControl(a.name)) return fault;
      break;
  }
  return Compare();
}

std::optional<std::string> ModelRun::PlayControl(const std::string& name) {
  const engine::GameObject* control = engine::GameObject::Find(name);
  if (!control) return std::nullopt;  // not on show: nothing happens
  // Where the step's row has its own record, once a held block is back: the game moves that
  // very block to the row's place.
  HoldingsModel::RowRecord rowRecord;
  if (name == "ButtonStep") {
    // Has to be read before the tap, which lays the row and moves the game on to the next step.
    if (const std::optional<LevelRow> row = model_.NextStepRow()) rowRecord = FindRowRecord(*row);
  }
  Tap(testsupport::LiveGame::CentreOf(*control));

  if (name == "ButtonTip") {
    model_.Tip();
  } else if (name == "ButtonRetry" || name == "ButtonReplay") {
    model_.Retry();
  } else if (name == "ButtonNextLevel") {
    model_.NextLevel();
  } else if (name == "ButtonStep") {
    model_.Step(rowRecord);
  } else if (name == "ButtonClearBoard") {
    model_.ClearBoard();
  } else if (name == "ButtonPresets") {
    model_.Presets();
  } else if (name == "ButtonClearList") {
    model_.ClearList();
  } else if (name == "ButtonTrash") {
    model_.Trash();
  } else if (name == "ToggleEditor") {
    model_.SwitchEditor();
  } else if (name == "ToggleAddToList") {
    // Remembered here and not in the model, since it changes no books; it decides where the
    // creation tools below are expected to put their block.
    addToList_ = !addToList_;
  } else if (name == "ButtonUndo") {
    if (model_.canUndo()) model_.Undo();  // shown disabled otherwise: a press does nothing
  } else if (name == "ButtonRedo") {
    if (model_.canRedo()) model_.Redo();
  } else if (name == "ButtonQuality") {
    model_.PutBack();
  } else if (name.starts_with("ButtonCategory")) {
    if (name != category_) model_.PutBack();  // the selected one again changes nothing
    category_ = name;
  } else if (name == "ButtonCreate" || name == "ButtonRandom") {
    // Which block the tool made is its own choice: read it off the game, then check it is one.
    model_.PutBack();
    const ModelBooks game = GameBooks();
    if (addToList_) {
      std::multiset<int32_t> extra;
      // The difference counts copies: a game list of 3, 5, 5, 7 against the model's 3, 5, 7 leaves
      // one 5. Both lists are sorted, as set_difference requires.
      std::set_difference(game.list.begin(), game.list.end(), model_.books().list.begin(), model_.books().list.end(),
                          std::inserter(extra, extra.end()));
      if (extra.size() != 1) return "the creation tool did not add exactly one block to the list";
      model_.Create(*extra.begin(), {}, true);
    } else {
      if (!ItemScript::selectedItem()) return "the creation tool put no block in hand";
      // GameBooks fills hand from the same selected item tested above, so it has a value here.
      model_.Create(*game.hand, ItemScript::selectedItemSize(), false);
    }
  }
  return std::nullopt;
}

// The model knows blocks by kind only, so with one 5 on the board and another in the list it
// cannot tell which belongs to the row. This looks for the row's own record in the hand, on the
// board and then in the list; found nowhere, it stays Nowhere. The row must exist, as the game's
// list is read at its current step.
HoldingsModel::RowRecord ModelRun::FindRowRecord(const LevelRow& row) const {
  using Where = HoldingsModel::RowRecord::Where;
  const InvenGridManager& board = Board();
  const ItemRef& record = board._itemList.at(static_cast<size_t>(board._nStep));
  HoldingsModel::RowRecord found;
  const auto onBoardAt = [&](IntVector2 anchor, IntVector2 size) {
    found.where = anchor == row.anchor && size == row.size ? Where::InPlace : Where::OnTheBoard;
    found.anchor = anchor;
  };
  if (ItemScript::selectedItem() && ItemScript::RecordOf(*ItemScript::selectedItem()) == record) {
    // The step puts a held block back before laying the row, so the answer is where the block will
    // be by then, not that it is in hand.
    if (const std::optional<IntVector2> back = model_.HeldGoesBackTo()) {
      onBoardAt(*back, record->Size);
    } else {
      found.where = Where::InTheList;
    }
    return found;
  }
  if (const engine::GameObject* block = board.BlockOfRecord(*record)) {
    onBoardAt(board.AnchorOf(*block), record->Size);
    return found;
  }
  const ItemList& listed = *board.listManager->currentItemList;
  if (std::find(listed.begin(), listed.end(), record) != listed.end()) found.where = Where::InTheList;
  return found;
}

// The game's own audit comes first, since a fault there explains a difference from the model. Only
// the first disagreement is returned; the books go before level, screen, editor, step and tips
// because their message shows both sides in full.
std::optional<std::string> ModelRun::Compare() const {
  const std::vector<std::string> faults = HoldingsAudit::Faults(Board().moves.Require());
  if (!faults.empty()) return "the game's books disagree: " + faults.front();
  const ModelBooks game = GameBooks();
  if (!(game == model_.books())) {
    return "the game and the model disagree\n  game " + game.Describe() + "\n  model " + model_.books().Describe();
  }
  const GameManager& flow = live_.game();
  if (flow._nCurrentLevel != model_.level()) return "the game is at level " + std::to_string(flow._nCurrentLevel);
  if (static_cast<bool>(flow._NextLevelUI) != model_.levelComplete()) {
    return std::string("the level complete screen is ") + (flow._NextLevelUI ? "open" : "closed");
  }
  if (Board()._bIsEditorMode != model_.editor()) return "the editor switch disagrees";
  if (Board()._nStep != model_.step()) return "the next step is row " + std::to_string(Board()._nStep);
  if (Board()._nCurrentTip != model_.tips()) return "the tips taken are " + std::to_string(Board()._nCurrentTip);
  return std::nullopt;
}

// --- random actions

namespace {

// 82 drops in 100 aim at a slot. The rest cast 1 to 4 to a Place, which relies on Slot being the
// first enumerator, with value 0. Cells run from 0 to 7, so the board must have at least eight
// columns and rows.
DropPoint RandomDrop(std::mt19937& random) {
  std::uniform_int_distribution<int> percent(0, 99), cell(0, 7), quarter(1, 4), place(1, 4);
  DropPoint at;
  if (percent(random) < 82) {
    at.slot = {cell(random), cell(random)};
    at.quadNum = quarter(random);
  } else {
    at.place = static_cast<Place>(place(random));
  }
  return at;
}

}  // namespace

// Reads the model without changing it and draws from the caller's generator, so the same seed and
// state give the same action in one build.
ModelAction ModelRun::Next(std::mt19937& random) const {
  std::uniform_int_distribution<int> percent(0, 99), cell(0, 7), quarter(1, 4);
  ModelAction a;
  if (model_.levelComplete()) {
    // Below the top level 80 presses in 100 go on to the next one; at the top only the replay
    // button is pressed.
    a.name = model_.level() < kTopLevel && percent(random) < 80 ? "ButtonNextLevel" : "ButtonReplay";
    return a;
  }
  // A slot of some block on the board, mostly, for the gestures that pick blocks up.
  const auto blockSlot = [&] {
    const auto& board = model_.books().board;
    if (board.empty() || percent(random) < 15) return IntVector2(cell(random), cell(random));
    auto it = board.begin();
    std::advance(it, std::uniform_int_distribution<size_t>(0, board.size() - 1)(random));
    // Picks a slot inside the block: one at (2, 3) of size 2 by 1 gives x 2 or 3 and y 3. Sides
    // must be at least 1, or the range would be invalid.
    return it->anchor + IntVector2(std::uniform_int_distribution<int>(0, it->size.x - 1)(random),
                                   std::uniform_int_distribution<int>(0, it->size.y - 1)(random));
  };
  // About 12 drags in 100 are called off. For a touch, rolls 0 to 3 use the second finger; other
  // rolls below 12 are spread over values 1 to 3, so a roll of 7 gives 1 + 7 % 3 = 2.
  const auto callOffs = [&](bool touch) {
    const int roll = percent(random);
    if (roll >= 12) return CallOff::None;
    if (touch && roll < 4) return CallOff::SecondFinger;
    return static_cast<CallOff>(1 + roll % 3);
  };
  // Weights go by position: the index drawn is cast to Kind, so they must follow its enumerators,
  // and a new kind needs a weight. They are proportions and need not reach 100: the sum is 96, so
  // the first kind comes up 30 times in 96.
  static constexpr std::array kWeights = {30, 14, 14, 4, 3, 22, 6, 3};
  std::discrete_distribution<int> pick(kWeights.begin(), kWeights.end());
  a.kind = static_cast<Kind>(pick(random));
  switch (a.kind) {
    case Kind::DragList:
    case Kind::DragBoard:
      a.index = percent(random);
      a.from = blockSlot();
      a.fromQuad = quarter(random);
      a.to = RandomDrop(random);
      a.touch = percent(random) < 20;
      a.callOff = callOffs(a.touch);
      break;
    case Kind::TapBoard:
      // With a block in hand the tap is a drop, so any cell will do; otherwise it aims mostly at
      // blocks to lift.
      a.from = model_.holding() ? IntVector2(cell(random), cell(random)) : blockSlot();
      a.fromQuad = quarter(random);
      break;
    case Kind::TapOff:
      a.to.place = static_cast<Place>(std::uniform_int_distribution<int>(1, 4)(random));
      break;
    case Kind::CallOff: a.callOff = static_cast<CallOff>(std::uniform_int_distribution<int>(1, 3)(random)); break;
    case Kind::Keys: {
      // Ctrl+Z is listed twice so that half the key presses undo and half redo.
      static constexpr std::array kChords = {"Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y"};
      a.name = kChords[std::uniform_int_distribution<size_t>(0, kChords.size() - 1)(random)];
      break;
    }
    case Kind::Wheel: a.index = percent(random); break;
    case Kind::Control: {
      struct Weighted {
        const char* name;
        int weight;
      };
      // PlayControl looks these names up as game objects and matches them again to choose the
      // model's move. A name that finds no object passes as an action that does nothing, so a
      // misspelt one would go unnoticed. The weights add up to 55, which gives undo 8 presses in
      // 55.
      static constexpr Weighted kControls[] = {
          {"ButtonTip", 3},          {"ButtonRetry", 1},        {"ButtonStep", 6},        {"ButtonClearBoard", 1},
          {"ButtonPresets", 3},      {"ButtonClearList", 1},    {"ButtonCreate", 4},      {"ButtonRandom", 4},
          {"ButtonTrash", 3},        {"ToggleEditor", 5},       {"ToggleAddToList", 3},   {"ButtonUndo", 8},
          {"ButtonRedo", 5},         {"ButtonQuality", 2},      {"ButtonCategoryAll", 2}, {"ButtonCategorySea", 1},
          {"ButtonCategoryEmber", 1}, {"ButtonCategorySun", 1}, {"ButtonCategoryPearl", 1}};
      std::vector<int> weights;
      for (const Weighted& c : kControls) weights.push_back(c.weight);
      std::discrete_distribution<size_t> control(weights.begin(), weights.end());
      a.name = kControls[control(random)].name;
      break;
    }
  }
  return a;
}
