// The fading hint's alpha over time: a ping-pong of 2 × duration with a fade-in ramp at its
// start and a fade-out ramp before its peak.
#include <gtest/gtest.h>

#include "Script/UI/IamgeTip.h"
#include "engine/HeadlessRuntime.h"
#include "engine/Ui/Image.h"

namespace {

class FadingHintTest : public ::testing::Test {
 protected:
  static constexpr engine::Color kTint{0.2f, 0.6f, 0.4f, 1};

  FadingHintTest() {
    runtime.Load([this](engine::Scene& scene) {
      engine::GameObject& object = *scene.CreateRoot("Hint");
      image = object.AddComponent<engine::Image>();
      image->SetColor(kTint);
      hint = object.AddComponent<IamgeTip>();
    });
    runtime.Step(1, 0);  // starts with the timer at 0
  }

  // Advances the hint's timer to `seconds` in steps of a tenth.
  void RunTo(float seconds) {
    while (elapsed + 0.05f < seconds) {
      runtime.Step(1, 0.1f);
      elapsed += 0.1f;
    }
  }

  engine::HeadlessRuntime runtime;
  engine::Image* image = nullptr;
  IamgeTip* hint = nullptr;
  float elapsed = 0;
};

TEST_F(FadingHintTest, DefaultCurveRisesHoldsFallsAndRepeatsEverySecond) {
  struct Point {
    float seconds, alpha;
  };
  for (const Point& p : {Point{0, 0}, {0.1f, 0.5f}, {0.2f, 1}, {0.5f, 1}, {0.8f, 1}, {0.9f, 0.5f}, {1.0f, 0},
                         {1.1f, 0.5f}, {1.5f, 1}, {1.9f, 0.5f}, {2.0f, 0}, {2.1f, 0.5f}}) {
    RunTo(p.seconds);
    EXPECT_NEAR(image->color().a, p.alpha, 1e-4) << "at " << p.seconds << " s";
    EXPECT_EQ(image->color().r, kTint.r);
    EXPECT_EQ(image->color().g, kTint.g);
    EXPECT_EQ(image->color().b, kTint.b);
  }
}

TEST_F(FadingHintTest, UnequalRampsSwapRolesOnTheFallingHalf) {
  hint->fadeInTime = 0.4f;
  hint->fadeOutTime = 0.2f;
  RunTo(0.2f);
  EXPECT_NEAR(image->color().a, 0.5f, 1e-4);  // fade-in ramp on the rising half
  RunTo(1.1f);
  EXPECT_NEAR(image->color().a, 0.5f, 1e-4);  // p = 0.9: the fade-out ramp
  RunTo(1.8f);
  EXPECT_NEAR(image->color().a, 0.5f, 1e-4);  // p = 0.2: the fade-in ramp again
}

TEST(FadingHintWithoutImage, DoesNothing) {
  engine::HeadlessRuntime runtime;
  IamgeTip* hint = nullptr;
  runtime.Load([&](engine::Scene& scene) { hint = scene.CreateRoot("Hint")->AddComponent<IamgeTip>(); });
  runtime.Step(10);
  EXPECT_FALSE(hint->_ImageTipArea);
}

}  // namespace
