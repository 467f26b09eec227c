// The pointer event stage of the frame: raycast, enter/exit, press, drag, release, click, drop
// and wheel, for the mouse's primary button or the first touch.
//
// - Enter/exit is checked every frame, also without motion: exit to the old object and its
//   ancestors up to the common ancestor, then enter to the new one and its ancestors.
// - The pressed object is the nearest self-or-ancestor of the hit that handles down (failing
//   that, click); the drag object the nearest that handles begin drag, drag or end drag.
// - A drag begins once the pointer is 10 screen pixels from the press.
// - Release: up to the pressed object, click to it if released over it and no drag began, drop
//   to the nearest drop handler under the pointer, end drag to the drag object.
// - A touch is the pointer while it lasts: it enters on touch-down and exits after release.
// Every handler runs inside the error guard.
#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/Ui/DrawOrder.h"
#include "engine/Ui/PointerEvents.h"

namespace engine {

class EventSystem : public FrameStage {
 public:
  static constexpr float kDragThreshold = 10;

  explicit EventSystem(Engine& engine);
  ~EventSystem() override;

  // The installed event system, or nullptr.
  static EventSystem* current();

  void Run() override;

  // The selectable last pressed (an input field keeps focus while it is selected).
  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object) { selected_ = object; }
  // Something that takes the pointer lies under it.
  bool IsPointerOverGameObject() const { return static_cast<bool>(pointer_.pointerCurrentRaycast.gameObject); }
  const PointerEventData& pointer() const { return pointer_; }

 private:
  struct PointerInput {
    bool present = false;  // the mouse always; a touch while it lasts
    bool touch = false;
    int pointerId = -1;
    Vector2 position;
    bool pressed = false;
    bool released = false;
    float wheel = 0;
  };

  PointerInput ReadPointer();
  bool ReadTouch(const InputFrame& frame, PointerInput& in);
  void UpdateSelectableStates();
  void ProcessHover(GameObject* hit);
  void ProcessPress(GameObject* hit);
  void ProcessMove();
  void ProcessRelease(GameObject* hit);
  void ProcessScroll(GameObject* hit, float wheel);

  Engine& engine_;
  DrawOrder order_;
  PointerEventData pointer_;
  Vector2 screen_;
  bool held_ = false;
  int touchId_ = -1;  // the finger that is the pointer, -1 for none
  std::vector<int> fingersSeen_;  // fingers still down at the end of the previous frame
  Ref<GameObject> selected_;
};

}  // namespace engine
