// A headless runtime with the UI layer installed and a root canvas, plus helpers to lay out
// boxes in canvas units and to record the pointer events objects receive.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/HeadlessRuntime.h"
#include "engine/Ui/PointerEvents.h"
#include "support/RecordingRenderer.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
}  // namespace engine

namespace testsupport {

// Every pointer event an object receives, as "<object>.<event>", into a shared list.
class PointerRecorder : public engine::Cloneable<PointerRecorder>,
                        public engine::PointerEnterHandler,
                        public engine::PointerExitHandler,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::PointerClickHandler,
                        public engine::BeginDragHandler,
                        public engine::DragHandler,
                        public engine::EndDragHandler,
                        public engine::DropHandler,
                        public engine::ScrollHandler {
 public:
  std::vector<std::string>* log = nullptr;

  void OnPointerEnter(engine::PointerEventData&) override { Note("Enter"); }
  void OnPointerExit(engine::PointerEventData&) override { Note("Exit"); }
  void OnPointerDown(engine::PointerEventData&) override { Note("Down"); }
  void OnPointerUp(engine::PointerEventData&) override { Note("Up"); }
  void OnPointerClick(engine::PointerEventData&) override { Note("Click"); }
  void OnBeginDrag(engine::PointerEventData&) override { Note("BeginDrag"); }
  void OnDrag(engine::PointerEventData&) override { Note("Drag"); }
  void OnEndDrag(engine::PointerEventData&) override { Note("EndDrag"); }
  void OnDrop(engine::PointerEventData&) override { Note("Drop"); }
  void OnScroll(engine::PointerEventData&) override { Note("Scroll"); }

 private:
  void Note(const char* event);
};

class UiScene {
 public:
  explicit UiScene(engine::Vector2 screen = {1920, 1080});
  ~UiScene();

  engine::HeadlessRuntime& runtime() { return runtime_; }
  // Builds the scene: `build` gets the canvas to fill. Runs the first frame.
  void Build(const std::function<void(engine::GameObject& canvas)>& build);
  engine::GameObject& canvasObject() const;
  engine::Canvas& canvas() const;

  // A child of `parent` covering `rect` in its parent's units from the parent's lower left
  // corner, with a plain image unless `withImage` is false.
  static engine::GameObject& Box(engine::GameObject& parent, std::string name, engine::Rect rect, bool withImage = true);
  // Adds a PointerRecorder writing into `events`.
  PointerRecorder& Record(engine::GameObject& object);
  static engine::Vector2 Centre(const engine::GameObject& object);

  // Draws into the recording renderer from now on.
  RecordingRenderer& UseRecordingRenderer();

  std::vector<std::string> events;

 private:
  engine::HeadlessRuntime runtime_;
  std::unique_ptr<RecordingRenderer> renderer_;
  engine::GameObject* canvas_ = nullptr;
};

}  // namespace testsupport
