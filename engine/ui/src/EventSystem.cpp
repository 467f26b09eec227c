/*
 * Turns each frame's mouse or touch input into pointer events on scene objects. Run brings the
 * layout up to date, rebuilds the draw order, reads one pointer and raycasts it, then handles
 * hover, press, move, release and scroll in that order. The steps share pointer_, whose press and
 * drag targets are set by ProcessPress and cleared by ProcessRelease. Events go to the nearest
 * handler at or above the hit object, except hover, which is sent along the chain of ancestors.
 */
#include "engine/Ui/EventSystem.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/Guard.h"
#include "engine/Input.h"
#include "engine/Ui/LayoutPass.h"
#include "engine/Ui/Selectable.h"

namespace engine {
namespace {

struct CurrentEventSystem {
  EventSystem* system = nullptr;
};

EventSystem*& Current() { return Context::Current().Get<CurrentEventSystem>().system; }

template <class Handler>
bool Handles(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
  }
  return false;
}

bool HandlesDrag(const GameObject& object) {
  return Handles<BeginDragHandler>(object) || Handles<DragHandler>(object) || Handles<EndDragHandler>(object);
}

// The nearest of `from` and its ancestors that passes `test`.
template <class Test>
GameObject* Nearest(GameObject* from, Test test) {
  for (GameObject* o = from; o; o = o->parent()) {
    if (test(*o)) return o;
  }
  return nullptr;
}

template <class Handler>
GameObject* NearestHandler(GameObject* from) {
  return Nearest(from, [](const GameObject& o) { return Handles<Handler>(o); });
}

// Delivers one event to every active, enabled handler on `object`, each inside the guard.
template <class Handler>
void Send(GameObject& object, PointerEventData& data, void (Handler::*method)(PointerEventData&), const char* name) {
  const auto& components = object.components();
  // Goes by index and reads the size anew each turn, since a handler may add or remove components
  // while the loop runs.
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    auto* handler = dynamic_cast<Handler*>(c);
    if (handler && c->isActiveAndEnabled()) RunComponentCallback(*c, name, [&] { (handler->*method)(data); });
  }
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) { Current() = this; }

EventSystem::~EventSystem() {
  // A newer system may have taken the place, and the end of an older one must not clear it.
  if (Current() == this) Current() = nullptr;
}

EventSystem* EventSystem::current() { return Current(); }

void EventSystem::Run() {
  Scene& scene = engine_.scene();
  const Vector2 screen = engine_.platform().ScreenSize();
  if (screen != screen_) {
    // A new screen size changes the layout though no object was touched, so the scene is marked
    // here.
    screen_ = screen;
    Scene::MarkDirty();
  }
  // Hit-testing needs the layout of this frame; the flag stays set for drawing.
  if (Scene::ConsumeDirty()) {
    Scene::MarkDirty();
    LayoutPass::Run(scene, screen, engine_.platform().PixelDensity());
  }
  order_.Build(scene);
  // Selectables learn their groups' state before input is handled, so a press in this frame
  // already obeys it.
  UpdateSelectableStates();

  const PointerInput in = ReadPointer();
  if (!in.present) {
    ProcessHover(nullptr);
    return;
  }
  pointer_.pointerId = in.pointerId;
  // The delta needs the old position, so it is taken before the new one is stored.
  pointer_.delta = in.position - pointer_.position;
  pointer_.position = in.position;
  GameObject* hit = order_.Raycast(in.position);
  pointer_.pointerCurrentRaycast.gameObject = hit;

  ProcessHover(hit);
  if (in.pressed) ProcessPress(hit);
  ProcessMove();
  if (in.released) {
    ProcessRelease(hit);
    if (in.touch) ProcessHover(nullptr);  // a lifted finger hovers nothing
  }
  ProcessScroll(hit, in.wheel);
}

EventSystem::PointerInput EventSystem::ReadPointer() {
  const InputFrame& frame = Input::Current();
  PointerInput in;
  const bool touching = ReadTouch(frame, in);
  // Rebuilt only after ReadTouch, which compares against the fingers of the previous frame. Lifted
  // fingers are left out, so a reused id counts as new.
  fingersSeen_.clear();
  for (const Touch& t : frame.touches) {
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) fingersSeen_.push_back(t.fingerId);
  }
  // Further fingers do not move the pointer, and the place a finger lifted is hovered by nothing
  // until the mouse moves.
  if (touching || !frame.touches.empty() || frame.pointerIsTouch) return in;
  in.present = true;
  in.position = frame.pointer;
  in.pressed = frame.down[0];
  in.released = frame.up[0];
  in.wheel = frame.wheel;
  return in;
}

// The first finger is the pointer while it is down: one that comes down while no other is.
bool EventSystem::ReadTouch(const InputFrame& frame, PointerInput& in) {
  auto seen = [&](int id) { return std::find(fingersSeen_.begin(), fingersSeen_.end(), id) != fingersSeen_.end(); };
  const Touch* touch = nullptr;
  if (touchId_ >= 0) {
    auto it = std::find_if(frame.touches.begin(), frame.touches.end(), [&](const Touch& t) { return t.fingerId == touchId_; });
    touch = it == frame.touches.end() ? nullptr : &*it;
    if (!touch) {  // lost without an end: released where it was last seen
      in.present = in.touch = in.released = true;
      in.position = pointer_.position;
      in.pointerId = touchId_;
      touchId_ = -1;
      return true;
    }
  } else {
    // If the first of two fingers lifts, the second does not take over: it was already seen, so
    // the pointer waits until a new finger lands with no known one down.
    const bool othersDown = std::any_of(frame.touches.begin(), frame.touches.end(), [&](const Touch& t) { return seen(t.fingerId); });
    auto fresh = std::find_if(frame.touches.begin(), frame.touches.end(), [&](const Touch& t) { return !seen(t.fingerId); });
    if (othersDown || fresh == frame.touches.end()) return false;
    touch = &*fresh;
    in.pressed = true;  // also when it came down and up within this frame
  }
  in.present = in.touch = true;
  in.position = touch->position;
  in.pointerId = touch->fingerId;
  in.released = touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled;
  touchId_ = in.released ? -1 : touch->fingerId;
  return true;
}

void EventSystem::UpdateSelectableStates() {
  for (const SelectableNode& node : order_.selectables()) node.selectable->SetGroupsAllowInteraction(node.groupsAllowInteraction);
}

void EventSystem::ProcessHover(GameObject* hit) {
  GameObject* old = pointer_.pointerEnter.Get();
  if (old == hit) return;
  // The nearest common ancestor stays hovered: moving from one button to a sibling sends exit and
  // enter to the buttons and nothing to the panel that holds them.
  GameObject* common = old && hit ? Nearest(old, [hit](const GameObject& a) { return hit->IsChildOf(a); }) : nullptr;
  for (GameObject* o = old; o && o != common; o = o->parent())
    Send<PointerExitHandler>(*o, pointer_, &PointerExitHandler::OnPointerExit, "OnPointerExit");
  pointer_.pointerEnter = hit;
  for (GameObject* o = hit; o && o != common; o = o->parent())
    Send<PointerEnterHandler>(*o, pointer_, &PointerEnterHandler::OnPointerEnter, "OnPointerEnter");
}

void EventSystem::ProcessPress(GameObject* hit) {
  if (held_) ProcessRelease(hit);  // a release the platform never reported
  held_ = true;
  pointer_.pressPosition = pointer_.position;
  pointer_.dragging = false;
  pointer_.eligibleForClick = true;
  // The whole chain is searched for a down handler first; a click handler becomes the press target
  // only when there is none.
  GameObject* press = NearestHandler<PointerDownHandler>(hit);
  if (!press) press = NearestHandler<PointerClickHandler>(hit);
  pointer_.pointerPress = press;
  pointer_.pointerDrag = Nearest(hit, HandlesDrag);
  // A press outside every selectable clears the selection.
  selected_ = Nearest(hit, [](const GameObject& o) { return Handles<Selectable>(o); });
  if (press) Send<PointerDownHandler>(*press, pointer_, &PointerDownHandler::OnPointerDown, "OnPointerDown");
}

void EventSystem::ProcessMove() {
  if (!held_) return;
  GameObject* drag = pointer_.pointerDrag.Get();
  if (!drag) return;
  // Movement under kDragThreshold starts no drag, so a slightly unsteady press still counts as a
  // click. The distance is taken from the press position, so slow movement adds up over frames.
  if (!pointer_.dragging && (pointer_.position - pointer_.pressPosition).Length() >= kDragThreshold) {
    pointer_.dragging = true;
    Send<BeginDragHandler>(*drag, pointer_, &BeginDragHandler::OnBeginDrag, "OnBeginDrag");
  }
  // Read again, since OnBeginDrag may have destroyed or replaced the target.
  drag = pointer_.pointerDrag.Get();
  if (drag && pointer_.dragging && pointer_.delta != Vector2{})
    Send<DragHandler>(*drag, pointer_, &DragHandler::OnDrag, "OnDrag");
}

void EventSystem::ProcessRelease(GameObject* hit) {
  if (!held_) return;
  held_ = false;
  GameObject* press = pointer_.pointerPress.Get();
  if (press) Send<PointerUpHandler>(*press, pointer_, &PointerUpHandler::OnPointerUp, "OnPointerUp");
  press = pointer_.pointerPress.Get();
  // A click needs the release over the same handler as the press, and no drag. `dragging` is set
  // only with a drag target, so a long move over an object without one can still end in a click.
  if (press && !pointer_.dragging && pointer_.eligibleForClick && press == NearestHandler<PointerClickHandler>(hit))
    Send<PointerClickHandler>(*press, pointer_, &PointerClickHandler::OnPointerClick, "OnPointerClick");
  if (pointer_.dragging) {
    // The drop goes out before the end of the drag, while pointerDrag still names the dragged
    // object for the drop handler.
    if (GameObject* drop = NearestHandler<DropHandler>(hit)) Send<DropHandler>(*drop, pointer_, &DropHandler::OnDrop, "OnDrop");
    if (GameObject* drag = pointer_.pointerDrag.Get()) Send<EndDragHandler>(*drag, pointer_, &EndDragHandler::OnEndDrag, "OnEndDrag");
  }
  pointer_.pointerPress = nullptr;
  pointer_.pointerDrag = nullptr;
  pointer_.dragging = false;
  pointer_.eligibleForClick = false;
}

void EventSystem::ProcessScroll(GameObject* hit, float wheel) {
  if (wheel == 0) return;
  GameObject* target = NearestHandler<ScrollHandler>(hit);
  if (!target) return;
  // Set only for the length of this event and cleared after it, so later events carry no stale
  // wheel movement.
  pointer_.scrollDelta = {0, wheel};
  Send<ScrollHandler>(*target, pointer_, &ScrollHandler::OnScroll, "OnScroll");
  pointer_.scrollDelta = {};
}

}  // namespace engine
