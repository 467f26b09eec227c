// The block palette keeps the four categories apart for every eye, and the category buttons wear
// the colours the blocks of their category wear.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemObject/BlockPalette.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "support/ColourVision.h"
#include "support/game/GameListScene.h"

namespace {

using testsupport::Vision;

// With four categories there are six pairs, and each pair is measured through each of the four
// eyes. One pair under its eye's limit fails the test, so a changed colour must hold against the
// other three in all four views.
TEST(BlockPalette, CategoriesStayApartInGreyscaleAndForDeuteranopesAndProtanopes) {
  struct Eye {
    const char* name;
    std::optional<Vision> vision;
    float leastDistance;  // OKLab; 0.02 is barely visible
  };
  // Greyscale keeps only the lightness steps.
  const Eye eyes[] = {{"full colour", std::nullopt, 0.1f},
                      {"deuteranopia", Vision::Deuteranopia, 0.1f},
                      {"protanopia", Vision::Protanopia, 0.1f},
                      {"greyscale", Vision::Greyscale, 0.06f}};
  for (const Eye& eye : eyes) {
    // The category's colour is dereferenced without a check, so ids 0 to 3 must each have one. An
    // eye without a vision compares the plain colours.
    const auto seen = [&](int32_t category) {
      const engine::Color c = *BlockPalette::Category(category);
      return eye.vision ? testsupport::AsSeenWith(*eye.vision, c) : c;
    };
    for (int32_t a = 0; a < 4; ++a) {
      // Starting at a + 1 measures a pair once and skips a colour against itself, whose distance
      // of 0 would fail.
      for (int32_t b = a + 1; b < 4; ++b) {
        EXPECT_GE(testsupport::OklabDistance(seen(a), seen(b)), eye.leastDistance)
            << "categories " << a << " and " << b << " in " << eye.name;
      }
    }
  }
  // Ids outside a table give an empty result instead of a colour: 4 is the first past the
  // categories 0 to 3.
  EXPECT_FALSE(BlockPalette::Category(4));
  EXPECT_FALSE(BlockPalette::Quality(-1));
}

TEST(BlockPalette, EachCategoryButtonWearsTheColourOfItsBlocks) {
  testsupport::GameListScene scene;
  for (const engine::GameObject* button : scene.Buttons()) {
    const ItemButtonScript& script = *button->GetComponent<ItemButtonScript>();
    // The match is made by object name. If no button is called "ButtonCategory" plus the
    // category's name, this stays null and the assertion below stops the test before the swatch is
    // looked up.
    const engine::GameObject* category = nullptr;
    for (const auto& object : scene.listPanel.categoryButtons) {
      if (object->gameObject().name == "ButtonCategory" + script.item->CategoryName) category = &object->gameObject();
    }
    ASSERT_TRUE(category) << script.item->CategoryName;
    const engine::GameObject* swatch = category->FindChild("Swatch");
    ASSERT_TRUE(swatch) << category->name;
    EXPECT_EQ(swatch->GetComponent<engine::Image>()->color(), script.iconImage->color()) << script.item->TypeName;
  }
}

}  // namespace
