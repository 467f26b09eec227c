/*
 * Checks the JSON that StateDump::Build assembles from a live UI and from registered writers. One
 * test builds a canvas, steps the runtime and compares the reported controls with their
 * rectangles; the other registers writers, one of which throws, and reads back their keys. Writers
 * are shared static state, so the fixture clears them after each test, and its log capture holds
 * what a failing writer reports.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/HeadlessRuntime.h"
#include "engine/Log.h"
#include "engine/StateDump.h"
#include "engine/Ui/Ui.h"

namespace {

using engine::GameObject;
using nlohmann::json;

class StateDumpTest : public ::testing::Test {
 protected:
  ~StateDumpTest() override { engine::StateDump::Clear(); }

  engine::HeadlessRuntime runtime;
  engine::LogCapture log;
};

GameObject* Control(GameObject* parent, const char* name, engine::Vector2 at) {
  GameObject* object = parent->AddChild(name);
  object->transform().SetAnchoredPosition(at);
  object->transform().SetSizeDelta({100, 50});
  return object;
}

TEST_F(StateDumpTest, ControlsAreListedByPathWithTheirScreenRects) {
  engine::Ui::Install(runtime.engine());
  runtime.Load([](engine::Scene& scene) {
    GameObject* canvas = scene.CreateRoot("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* list = canvas->AddChild("List");
    Control(list, "Item", {0, 0})->AddComponent<engine::Button>();
    Control(list, "Item", {0, 100})->AddComponent<engine::Button>();
    Control(canvas, "Music", {-300, 0})->AddComponent<engine::Toggle>();
    Control(canvas, "Level", {300, 0})->AddComponent<engine::Slider>();
    Control(canvas, "Name", {300, 200})->AddComponent<engine::InputField>();
    // The last three must stay out of the dump: an inactive control, a disabled one, and an Image,
    // which is no control.
    Control(canvas, "Hidden", {0, 0})->AddComponent<engine::Button>();
    canvas->FindChild("Hidden")->SetActive(false);
    Control(canvas, "Off", {0, 0})->AddComponent<engine::Button>()->SetEnabled(false);
    Control(canvas, "Picture", {0, 0})->AddComponent<engine::Image>();
  });
  runtime.Step();

  const json controls = engine::StateDump::Build()["controls"];
  // The canvas centre is (960, 540), so a 100 × 50 box there starts at 960 - 50 = 910 and 540 - 25
  // = 515. The second Item has the same path as the first and gets the suffix #2.
  EXPECT_EQ(controls, json({{"Canvas/List/Item", {910, 515, 100, 50}},
                            {"Canvas/List/Item#2", {910, 615, 100, 50}},
                            {"Canvas/Music", {610, 515, 100, 50}},
                            {"Canvas/Level", {1210, 515, 100, 50}},
                            {"Canvas/Name", {1210, 715, 100, 50}}}))
      << controls.dump();
}

TEST_F(StateDumpTest, EveryWriterHasItsKeyAndAFailingOneLeavesNull) {
  engine::StateDump::Register("level", [] { return 7; });
  engine::StateDump::Register("stars", [] { return 1; });
  engine::StateDump::Register("stars", [] { return 99; });  // replaces
  // The return type is spelled out because a body that only throws would deduce void.
  engine::StateDump::Register("board", []() -> json { throw std::out_of_range("Index was out of range"); });
  engine::StateDump::Register("gone", [] { return 1; });
  engine::StateDump::Unregister("gone");

  const json dump = engine::StateDump::Build();
  EXPECT_EQ(dump["level"], 7);
  EXPECT_EQ(dump["stars"], 99);
  // operator[] on a const json needs the key to exist, so a missing one must stop the test here.
  ASSERT_TRUE(dump.contains("board"));
  EXPECT_TRUE(dump["board"].is_null());
  EXPECT_FALSE(dump.contains("gone"));
  EXPECT_TRUE(dump["controls"].is_object());
  EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "Index was out of range"));
}

}  // namespace
