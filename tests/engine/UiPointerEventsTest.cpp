// Pointer events through injected input: who receives press, release, click, drag and drop,
// in which order, and what hides objects from the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Event.h"
#include "engine/Ui/SortingLayer.h"
#include "support/UiScene.h"

using namespace engine;
using testsupport::UiScene;
using Events = std::vector<std::string>;

namespace {

// Has no press handler, so a press can reach it only by way of its click handler.
class ClickOnly : public Cloneable<ClickOnly>, public PointerClickHandler {
 public:
  // Borrowed from the test and dereferenced without a check, so it must be set before the first
  // event arrives.
  Events* log = nullptr;
  void OnPointerClick(PointerEventData&) override { log->push_back(gameObject().name + ".Click"); }
};

// Handles the start and end of a drag but not the moves between, so a whole drag leaves two
// entries.
class DragOnly : public Cloneable<DragOnly>, public BeginDragHandler, public EndDragHandler {
 public:
  Events* log = nullptr;
  void OnBeginDrag(PointerEventData&) override { log->push_back(gameObject().name + ".BeginDrag"); }
  void OnEndDrag(PointerEventData&) override { log->push_back(gameObject().name + ".EndDrag"); }
};

// Handles press, release and click but no drag, like a button.
class Pressable : public Cloneable<Pressable>, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
 public:
  Events* log = nullptr;
  void OnPointerDown(PointerEventData&) override { log->push_back(gameObject().name + ".Down"); }
  void OnPointerUp(PointerEventData&) override { log->push_back(gameObject().name + ".Up"); }
  void OnPointerClick(PointerEventData&) override { log->push_back(gameObject().name + ".Click"); }
};

// Drives injected input through a headless runtime and compares the events logged since the last
// look. Input calls queue up until a step handles them.
class PointerEventsTest : public ::testing::Test {
 protected:
  UiScene ui;
  // Refers into the scene above, so it must be declared after it.
  HeadlessRuntime& rt = ui.runtime();
  GameObject* a = nullptr;
  GameObject* b = nullptr;

  // Two recorded boxes side by side.
  void BuildPair() {
    // May be called again within a test; each call points a and b at new boxes, so pointers saved
    // from an earlier call should not be used.
    ui.Build([&](GameObject& canvas) {
      a = &UiScene::Box(canvas, "A", {100, 100, 200, 200});
      b = &UiScene::Box(canvas, "B", {400, 100, 200, 200});
      ui.Record(*a);
      ui.Record(*b);
    });
  }
  // Empties the log as it returns it, so each expectation covers just the events since the
  // previous call.
  Events Take() { return std::exchange(ui.events, {}); }
};

// Works on its own copy and matches the dot as well, so dropping "Enter" removes "A.Enter" but not
// a name that merely ends in those letters.
Events Without(Events events, const std::string& dropped) {
  std::erase_if(events, [&](const std::string& e) { return e.ends_with("." + dropped); });
  return events;
}

TEST_F(PointerEventsTest, ReleaseGoesToThePressedObjectAndClicksOnlyOverIt) {
  ui.Build([&](GameObject& canvas) {
    a = &UiScene::Box(canvas, "A", {100, 100, 200, 200});
    b = &UiScene::Box(canvas, "B", {400, 100, 200, 200});
    a->AddComponent<Pressable>()->log = &ui.events;
    b->AddComponent<Pressable>()->log = &ui.events;
  });
  rt.Click(UiScene::Centre(*a));
  EXPECT_EQ(Take(), (Events{"A.Down", "A.Up", "A.Click"}));

  rt.Press(UiScene::Centre(*a));
  rt.Step();
  rt.Release(UiScene::Centre(*b));
  rt.Step();
  EXPECT_EQ(Take(), (Events{"A.Down", "A.Up"})) << "the release goes to A, not to B under the pointer; no click";
}

TEST_F(PointerEventsTest, ReleaseOrderIsUpThenDropThenEndDrag) {
  BuildPair();
  // Four steps of movement give the four "A.Drag" entries. Hover events are filtered out next, as
  // only the order around the release matters here.
  rt.Drag(UiScene::Centre(*a), UiScene::Centre(*b), 4);
  const Events events = Without(Without(Take(), "Enter"), "Exit");
  EXPECT_EQ(events, (Events{"A.Down", "A.BeginDrag", "A.Drag", "A.Drag", "A.Drag", "A.Drag", "A.Up", "B.Drop", "A.EndDrag"}));
}

TEST_F(PointerEventsTest, DragBeginsAtTenPixelsAndThenNoClick) {
  struct Case {
    float distance;
    bool drags;
  } cases[] = {{9.5f, false}, {10, true}};
  for (const Case& c : cases) {
    // A new pair for each case, so no press or hover state carries over from the one before.
    BuildPair();
    const Vector2 from = UiScene::Centre(*a);
    // Both distances end well inside A, whose centre is 100 from its edge. Therefore it is the
    // distance, not leaving the box, that turns the click into a drag, and exactly 10 already
    // counts.
    rt.Drag(from, from + Vector2{0, c.distance}, 1);
    const Events events = Take();
    auto has = [&](const std::string& e) { return std::find(events.begin(), events.end(), e) != events.end(); };
    EXPECT_EQ(has("A.BeginDrag"), c.drags) << c.distance;
    EXPECT_EQ(has("A.EndDrag"), c.drags) << c.distance;
    EXPECT_EQ(has("A.Click"), !c.drags) << c.distance;
  }
}

TEST_F(PointerEventsTest, EnterAndExitReachAncestorsUpToTheCommonOne) {
  GameObject *parent = nullptr, *left = nullptr, *right = nullptr;
  ui.Build([&](GameObject& canvas) {
    parent = &UiScene::Box(canvas, "P", {100, 100, 600, 200});
    left = &UiScene::Box(*parent, "L", {0, 0, 300, 200});
    right = &UiScene::Box(*parent, "R", {300, 0, 300, 200});
    for (GameObject* o : {parent, left, right}) ui.Record(*o);
  });
  rt.MoveTo(UiScene::Centre(*left));
  rt.Step();
  // The innermost object comes first, then its ancestors.
  EXPECT_EQ(Take(), (Events{"L.Enter", "P.Enter"}));
  rt.MoveTo(UiScene::Centre(*right));
  rt.Step();
  // P contains both children and stays hovered, so it hears neither an exit nor an enter.
  EXPECT_EQ(Take(), (Events{"L.Exit", "R.Enter"}));
  // Outside P, which spans 100 to 700 across and 100 to 300 up, so the whole chain is left.
  rt.MoveTo({1500, 900});
  rt.Step();
  EXPECT_EQ(Take(), (Events{"R.Exit", "P.Exit"}));
}

TEST_F(PointerEventsTest, EnterIsCheckedEveryFrameWithoutMotion) {
  BuildPair();
  rt.MoveTo(UiScene::Centre(*a));
  rt.Step();
  // Drops the first "A.Enter", leaving only what happens after the pointer has come to rest.
  Take();
  // B slides under the resting pointer.
  b->transform().SetAnchoredPosition({100, 100});
  b->SetAsLastSibling();
  rt.Step();
  EXPECT_EQ(Take(), (Events{"A.Exit", "B.Enter"}));
  b->SetActive(false);
  rt.Step();
  // B was hovered when it was switched off, yet it gets no exit; only A hears that the pointer is
  // over it again.
  EXPECT_EQ(Take(), (Events{"A.Enter"}));
}

TEST_F(PointerEventsTest, PressGoesToNearestDownHandlerOrClickHandlerAndDragToNearestDragHandler) {
  GameObject *list = nullptr, *item = nullptr, *label = nullptr;
  ui.Build([&](GameObject& canvas) {
    list = &UiScene::Box(canvas, "List", {100, 100, 400, 400});
    list->AddComponent<DragOnly>()->log = &ui.events;
    item = &UiScene::Box(*list, "Item", {0, 0, 400, 100});
    item->AddComponent<ClickOnly>()->log = &ui.events;
    label = &UiScene::Box(*item, "Label", {0, 0, 100, 100});
  });
  rt.Click(UiScene::Centre(*label));
  EXPECT_EQ(Take(), (Events{"Item.Click"})) << "a hit on the label presses the item that handles click";
  // 50 pixels are well past the drag threshold. Neither the label nor the item handles drags, so
  // the list receives this one, and the item loses its click although the press began on it.
  rt.Drag(UiScene::Centre(*label), UiScene::Centre(*label) + Vector2{0, 50}, 2);
  EXPECT_EQ(Take(), (Events{"List.BeginDrag", "List.EndDrag"})) << "the drag goes up to the list; no click after it";
}

TEST_F(PointerEventsTest, GroupThatDoesNotBlockRaycastsLetsThePointerThrough) {
  GameObject* cover = nullptr;
  ui.Build([&](GameObject& canvas) {
    a = &UiScene::Box(canvas, "A", {100, 100, 200, 200});
    ui.Record(*a);
    cover = &UiScene::Box(canvas, "Cover", {0, 0, 800, 800});
    ui.Record(*cover);
    UiScene::Box(*cover, "CoverChild", {0, 0, 800, 800});
  });
  rt.Click(UiScene::Centre(*a));
  // The topmost hit is the cover's child, which handles nothing, so its parent receives the events
  // and A below hears none.
  EXPECT_EQ(Take(), (Events{"Cover.Enter", "Cover.Down", "Cover.Up", "Cover.Click"}));

  // The group covers the child too; if the child still caught the pointer, A would stay out of
  // reach.
  cover->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  rt.Click(UiScene::Centre(*a) + Vector2{1, 0});
  EXPECT_EQ(Take(), (Events{"Cover.Exit", "A.Enter", "A.Down", "A.Up", "A.Click"}));
}

TEST_F(PointerEventsTest, NonInteractableButtonIgnoresClicks) {
  Button* button = nullptr;
  GameObject* group = nullptr;
  int clicks = 0;
  ui.Build([&](GameObject& canvas) {
    group = &UiScene::Box(canvas, "Group", {0, 0, 800, 800}, false);
    GameObject& o = UiScene::Box(*group, "Button", {100, 100, 200, 100});
    button = o.AddComponent<Button>();
    button->onClick.AddListener([&] { ++clicks; });
  });
  const Vector2 at = UiScene::Centre(button->gameObject());
  rt.Click(at);
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(false);
  rt.Click(at);
  EXPECT_EQ(clicks, 1);
  // Made interactable again first, so that only the group can be what stops the third click.
  button->SetInteractable(true);
  group->AddComponent<CanvasGroup>()->interactable = false;
  rt.Click(at);
  EXPECT_EQ(clicks, 1) << "a non-interactable group disables the buttons under it";
}

TEST_F(PointerEventsTest, SortingLayersAreHitAboveOrderZeroHigherOrdersFirst) {
  GameObject *low = nullptr, *high = nullptr, *plain = nullptr;
  ui.Build([&](GameObject& canvas) {
    high = &UiScene::Box(canvas, "High", {100, 100, 200, 200});
    low = &UiScene::Box(canvas, "Low", {100, 100, 200, 200});
    plain = &UiScene::Box(canvas, "Plain", {100, 100, 200, 200});
    for (GameObject* o : {low, high, plain}) ui.Record(*o);
  });
  const Vector2 at = UiScene::Centre(*plain);
  // Clicks the shared spot and returns the first click entry, ignoring hover and press events;
  // "none" means that nobody was clicked.
  auto clicked = [&] {
    rt.Click(at);
    Events e = Take();
    for (const std::string& s : e) {
      if (s.ends_with(".Click")) return s;
    }
    return std::string("none");
  };
  EXPECT_EQ(clicked(), "Plain.Click") << "the last sibling is on top";
  auto* lowLayer = low->AddComponent<SortingLayer>();
  lowLayer->SetOverrideSorting(true);
  lowLayer->SetSortingOrder(1);
  // Order 1 beats the later sibling "Plain", which remains at order 0.
  EXPECT_EQ(clicked(), "Low.Click");
  auto* highLayer = high->AddComponent<SortingLayer>();
  highLayer->SetOverrideSorting(true);
  highLayer->SetSortingOrder(11);
  EXPECT_EQ(clicked(), "High.Click");
  // Falls from 11 to below the plain box, so the hit returns to "Low", still at order 1.
  highLayer->SetSortingOrder(-1);
  EXPECT_EQ(clicked(), "Low.Click") << "a negative order lies below order 0";
}

TEST_F(PointerEventsTest, TouchEntersOnTouchDownAndExitsAfterRelease) {
  BuildPair();
  rt.Tap(UiScene::Centre(*a));
  EXPECT_EQ(Take(), (Events{"A.Enter", "A.Down", "A.Up", "A.Click", "A.Exit"}));
  // The mouse pointer, resting elsewhere, does not stand in for the finger during a touch.
  rt.MoveTo(UiScene::Centre(*b));
  rt.Touch(TouchPhase::Began, UiScene::Centre(*a));
  rt.Step();
  EXPECT_EQ(Take(), (Events{"A.Enter", "A.Down"}));
  rt.Touch(TouchPhase::Moved, UiScene::Centre(*b));
  rt.Step();
  rt.Touch(TouchPhase::Ended, UiScene::Centre(*b));
  rt.Step();
  // The single move of 300 pixels changes the hover before it starts the drag. On release A hears
  // the up and the drag's end, B gets the drop between them, and B's exit comes last because the
  // finger is gone.
  EXPECT_EQ(Take(), (Events{"A.Exit", "B.Enter", "A.BeginDrag", "A.Drag", "A.Up", "B.Drop", "A.EndDrag", "B.Exit"}));
  // The mouse was also left over B, so this extra frame shows that it does not take up hovering
  // again after the touch.
  rt.Step();
  EXPECT_EQ(Take(), Events{}) << "where the finger lifted stays unhovered";
}

TEST_F(PointerEventsTest, OnlyTheFirstFingerIsThePointerAndATapMayFitInOneFrame) {
  BuildPair();
  // Both phases are queued before one step, so the press and the release must be handled in the
  // same frame without losing either.
  rt.Touch(TouchPhase::Began, UiScene::Centre(*a), 0);
  rt.Touch(TouchPhase::Ended, UiScene::Centre(*a), 0);
  rt.Step();
  EXPECT_EQ(Take(), (Events{"A.Enter", "A.Down", "A.Up", "A.Click", "A.Exit"}));

  // The pointer is the finger that touches first, whatever its id: here it is 1. Finger 2 lands on
  // B while 1 is down and outlasts it, yet B hears nothing, even after finger 1 has lifted.
  rt.Touch(TouchPhase::Began, UiScene::Centre(*a), 1);
  rt.Step();
  rt.Touch(TouchPhase::Began, UiScene::Centre(*b), 2);
  rt.Step();
  rt.Touch(TouchPhase::Ended, UiScene::Centre(*a), 1);
  rt.Step();
  rt.Touch(TouchPhase::Ended, UiScene::Centre(*b), 2);
  rt.Step();
  EXPECT_EQ(Take(), (Events{"A.Enter", "A.Down", "A.Up", "A.Click", "A.Exit"})) << "the second finger is ignored";
}

TEST_F(PointerEventsTest, WheelGoesToTheNearestScrollHandler) {
  GameObject* child = nullptr;
  ui.Build([&](GameObject& canvas) {
    a = &UiScene::Box(canvas, "A", {100, 100, 400, 400});
    ui.Record(*a);
    child = &UiScene::Box(*a, "Child", {0, 0, 100, 100});
  });
  rt.MoveTo(UiScene::Centre(*child));
  rt.Wheel(1);
  rt.Step();
  // The child has no scroll handler, so the wheel goes up to A. A is entered as well, as an
  // ancestor of the hovered child.
  EXPECT_EQ(Take(), (Events{"A.Enter", "A.Scroll"}));
}

// Listeners: each runs guarded, and a copy made by Instantiate starts with none.
TEST_F(PointerEventsTest, ListenersRunGuardedAndAreNotCopied) {
  Button* button = nullptr;
  int calls = 0;
  ui.Build([&](GameObject& canvas) {
    button = UiScene::Box(canvas, "Button", {100, 100, 200, 100}).AddComponent<Button>();
    // Added first, so its exception would keep the second listener from running if the calls were
    // not guarded one by one.
    button->onClick.AddListener([] { throw std::runtime_error("listener failed"); });
    button->onClick.AddListener([&] { ++calls; });
  });
  LogCapture log;
  rt.Click(UiScene::Centre(button->gameObject()));
  EXPECT_EQ(calls, 1) << "the second listener still runs";
  // The entry names the event, the object's path and the exception's own text.
  EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "Button.onClick on 'Canvas/Button': listener failed"));

  // The copy must start with no listeners, while the original keeps both of its own.
  Button* copy = Instantiate(*button, &ui.canvasObject());
  EXPECT_EQ(copy->onClick.listenerCount(), 0);
  EXPECT_EQ(button->onClick.listenerCount(), 2);
}

}  // namespace
