// What an idle frame loop may sleep through: timers fall due on the wall clock, and the engine
// says how long nothing needs a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/HeadlessRuntime.h"
#include "engine/MainLoopQueue.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace {

using engine::GameObject;
using engine::Scene;

class Stepper : public engine::Cloneable<Stepper> {
 public:
  void FixedUpdate() override {}
};

class FrameSchedulingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.Load([&](Scene& s) { object = s.CreateRoot("Thing"); });
    rt.Step();
  }
  engine::Timers& timers() { return rt.scene().timers(); }
  std::optional<double> Due() { return rt.engine().SecondsUntilDue(); }

  engine::HeadlessRuntime rt;
  GameObject* object = nullptr;
  std::vector<std::string> fired;
};

TEST_F(FrameSchedulingTest, TimersRunOnceWhenDueEarliestFirstAndCanBeCancelled) {
  timers().After(0.5, [&] { fired.push_back("late"); });
  timers().After(0.2, [&] { fired.push_back("early"); });
  const auto cancelled = timers().After(0.3, [&] { fired.push_back("cancelled"); });
  timers().Cancel(cancelled);
  // The wall clock decides, not the capped game time of a long frame.
  rt.engine().Frame(0.1f, 0.15);
  EXPECT_TRUE(fired.empty());
  rt.engine().Frame(0.1f, 0.5);
  EXPECT_EQ(fired, (std::vector<std::string>{"early", "late"}));
  rt.Step(60);
  EXPECT_EQ(fired.size(), 2u);
}

TEST_F(FrameSchedulingTest, ATimerStartedByATimerRunsAtALaterFrame) {
  timers().After(0, [&] {
    fired.push_back("first");
    timers().After(0, [&] { fired.push_back("second"); });
  });
  rt.Step();
  EXPECT_EQ(fired, std::vector<std::string>{"first"});
  rt.Step();
  EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
}

TEST_F(FrameSchedulingTest, NothingIsDueOnAStillSceneUntilSomethingNeedsAFrame) {
  EXPECT_FALSE(Due()) << "a still scene sleeps until input";

  timers().After(2, [] {});
  ASSERT_TRUE(Due());
  EXPECT_NEAR(*Due(), 2, 0.001);
  rt.engine().Frame(0.1f, 1.5);
  EXPECT_NEAR(*Due(), 0.5, 0.001);
  rt.engine().Frame(0.1f, 0.5);
  EXPECT_FALSE(Due());

  // A component that wants fixed steps is due at the next step, no later.
  auto* stepper = object->AddComponent<Stepper>();
  rt.Step();
  stepper->SetWantsFixedUpdate(true);
  ASSERT_TRUE(Due());
  EXPECT_LE(*Due(), engine::Time::fixedDeltaTime);
  stepper->SetWantsFixedUpdate(false);
  EXPECT_FALSE(Due());

  // Moving things and posted work need the very next frame.
  engine::MainLoopQueue::Post([] {});
  EXPECT_EQ(Due(), 0.0);
  rt.Step();
  engine::Tween::MoveTo(*object, {100, 0, 0}, 0.5f);
  EXPECT_EQ(Due(), 0.0);
  rt.Step(40);
  EXPECT_FALSE(Due());
}

}  // namespace
