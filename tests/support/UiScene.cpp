/*
 * Runs a canvas without a window and gathers the pointer events of chosen objects in one list.
 * Build has to come before the canvas accessors, which dereference the pointer it sets.
 */
#include "support/UiScene.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Ui.h"

namespace testsupport {

using namespace engine;

// Events are dropped while no list is attached; Record attaches one.
void PointerRecorder::Note(const char* event) {
  if (log) log->push_back(gameObject().name + "." + event);
}

UiScene::UiScene(Vector2 screen) : runtime_(screen) {
  Log::SetConsole(false);
  Input::Current() = InputFrame{};  // no pointer or held button left over from another scene
  Ui::Install(runtime_.engine());
}

// Members are destroyed in reverse order, the renderer before the runtime, so the platform must
// let go of it first.
UiScene::~UiScene() { runtime_.platform().SetRenderer(nullptr); }

void UiScene::Build(const std::function<void(GameObject&)>& build) {
  runtime_.Load([&](Scene& scene) {
    canvas_ = scene.CreateRoot("Canvas");
    canvas_->AddComponent<Canvas>();
    build(*canvas_);
  });
  runtime_.Step();
}

GameObject& UiScene::canvasObject() const { return *canvas_; }
Canvas& UiScene::canvas() const { return *canvas_->GetComponent<Canvas>(); }

// With anchors and pivot at the lower left, the size delta is the size itself and the anchored
// position is the corner. A rect of {10, 20, 100, 50} spans 10 to 110 across and 20 to 70 up.
GameObject& UiScene::Box(GameObject& parent, std::string name, Rect rect, bool withImage) {
  GameObject* box = parent.AddChild(std::move(name));
  RectTransform& t = box->transform();
  t.SetAnchors({0, 0}, {0, 0});
  t.SetPivot({0, 0});
  t.SetSizeDelta({rect.width, rect.height});
  t.SetAnchoredPosition({rect.x, rect.y});
  if (withImage) box->AddComponent<Image>();
  return *box;
}

PointerRecorder& UiScene::Record(GameObject& object) {
  auto* recorder = object.AddComponent<PointerRecorder>();
  recorder->log = &events;
  return *recorder;
}

Vector2 UiScene::Centre(const GameObject& object) { return object.transform().worldRect().center(); }

RecordingRenderer& UiScene::UseRecordingRenderer() {
  renderer_ = std::make_unique<RecordingRenderer>();
  runtime_.platform().SetRenderer(renderer_.get());
  Scene::MarkDirty();
  return *renderer_;
}

}  // namespace testsupport
