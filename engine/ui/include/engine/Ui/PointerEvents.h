// Pointer events: the data handed to every pointer callback, and one handler interface per
// event. A component handles an event by implementing its interface:
//   class SlotSectorScript : public Cloneable<SlotSectorScript>, public PointerEnterHandler { … };
// The event system finds handlers by these interfaces on active, enabled components.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

struct RaycastResult {
  Ref<GameObject> gameObject;  // the topmost raycast target under the pointer, or none
};

struct PointerEventData {
  int pointerId = -1;  // -1 the mouse, otherwise the finger id of the first touch
  int button = 0;      // 0 primary (the only button the event system reports)
  Vector2 position;       // screen pixels, origin lower left
  Vector2 pressPosition;  // where the current press began
  Vector2 delta;          // movement since the previous frame
  Vector2 scrollDelta;    // y positive: wheel turned away from the user
  Ref<GameObject> pointerEnter;  // object under the pointer that received enter
  Ref<GameObject> pointerPress;  // object that received the press
  Ref<GameObject> pointerDrag;   // object that receives the drag
  bool dragging = false;
  bool eligibleForClick = false;
  RaycastResult pointerCurrentRaycast;
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void OnDrop(PointerEventData& eventData) = 0;
};
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace engine
