// Captions follow the language as the player picks it: at once while shown, on showing again
// when they were hidden, copies as well as originals, and a caption gone is no listener left.
#include <gtest/gtest.h>

#include "Script/UI/LocalizedCaption.h"
#include "Script/UI/NewTable.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Scene.h"
#include "engine/Ui/Text.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

namespace {

constexpr int kEnglish = 1;
constexpr int kGerman = 6;
constexpr int kFrench = 5;

std::string Shown(const engine::GameObject& object) { return object.GetComponent<engine::Text>()->text(); }

TEST(LocalizedCaption, FollowsTheLanguageWhileShownAndCatchesUpWhenShownAgain) {
  testsupport::LiveGame live;
  engine::GameObject* shown = testsupport::CanvasRoot().AddChild("CaptionShown");
  shown->AddComponent<engine::Text>();
  shown->AddComponent<LocalizedCaption>()->Show("Play", " 7");
  engine::GameObject* hidden = engine::Instantiate(*shown, &testsupport::CanvasRoot());
  hidden->SetActive(false);

  engine::LocalizationSettings::SelectLocaleAt(kGerman);
  const std::string german = NewTableText("Play") + " 7";
  EXPECT_EQ(Shown(*shown), german) << "no frame needs to pass";
  EXPECT_NE(Shown(*hidden), german) << "a hidden caption waits";
  hidden->SetActive(true);
  EXPECT_EQ(Shown(*hidden), german);

  engine::Destroy(shown);
  live.runtime().Step();
  engine::LocalizationSettings::SelectLocaleAt(kFrench);
  EXPECT_EQ(Shown(*hidden), NewTableText("Play") + " 7") << "the copy listens for itself";
  engine::LocalizationSettings::SelectLocaleAt(kEnglish);
  EXPECT_EQ(Shown(*hidden), "Play 7");
  EXPECT_FALSE(live.log().ContainsAt(engine::LogLevel::Error, "")) << "the destroyed caption heard nothing";
}

}  // namespace
