// The marks of a held block's test, drawn by the real renderer: fit, displace and no-fit differ
// in greyscale and to deuteranopes and protanopes even where the held block covers them, and
// their ink stands out from the board at 3:1 on every background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotColorHighlights.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/UI/MainUI.h"
#include "engine/Ui/Button.h"
#include "engine/sdl/OffscreenSurface.h"
#include "engine/sdl/PngImage.h"
#include "support/ColourVision.h"
#include "support/game/LiveGame.h"

namespace {

using testsupport::Vision;

constexpr engine::Vector2 kScreen{960, 540};
constexpr int kWaffle = 8;  // 3 x 3, held over columns 2-4, rows 1-3 of level 2's free area

struct Marked {
  const char* name;
  IntVector2 slot;
  Color32 paint;
};
// Painted under the held block, beside a slot of it left at rest.
constexpr Marked kStates[] = {
    {"fit", {2, 2}, SlotColorHighlights::Green},
    {"displace", {3, 2}, SlotColorHighlights::Yellow},
    {"no fit", {4, 2}, SlotColorHighlights::Red},
    {"at rest", {3, 1}, SlotColorHighlights::Gray},
};

class FitMarksTest : public ::testing::Test {
 protected:
  FitMarksTest() {
    live.runtime().platform().SetRenderer(&surface.renderer());
    live.Click(live.game()._MainUI->_BtnPlay->gameObject());
    HoldOver({3, 2});
    for (const Marked& m : kStates) board().ColorChangeLoop(m.paint, {1, 1}, m.slot);
  }

  static InvenGridManager& board() { return *ItemButtonScript::invenManager(); }
  static engine::Rect SlotRect(IntVector2 slot) { return board().slotGrid.at(slot.x, slot.y)->transform().worldRect(); }

  // Drags the Waffle from its button over `slot` and keeps it pressed there.
  void HoldOver(IntVector2 slot) {
    for (const auto& button : board().listManager->currentButtonList) {
      if (button->GetComponent<ItemButtonScript>()->item->GlobalID != kWaffle) continue;
      // The part of the button the list's viewport shows.
      const engine::Rect shown = button->transform().worldRect();
      const engine::Rect viewport = button->parent()->parent()->transform().worldRect();
      const float top = std::min(shown.yMax(), viewport.yMax()), bottom = std::max(shown.y, viewport.y);
      const engine::Vector2 from{shown.center().x, (top + bottom) / 2}, to = SlotRect(slot).center();
      live.runtime().MoveTo(from);
      live.runtime().Step();
      live.runtime().Press(from);
      live.runtime().Step();
      for (int i = 1; i <= 6; ++i) {
        live.runtime().MoveTo(from + (to - from) * (i / 6.0f));
        live.runtime().Step();
      }
    }
    ASSERT_TRUE(ItemScript::selectedItem());
  }

  engine::sdl::PixelImage Shot() {
    live.runtime().Step();
    const std::string file = live.dataDir().File("shot.png");
    EXPECT_TRUE(surface.renderer().SavePng(file));
    auto image = engine::sdl::ReadPng(file);
    EXPECT_TRUE(image);
    return image ? *image : engine::sdl::PixelImage{};
  }

  engine::sdl::OffscreenSurface surface{static_cast<int>(kScreen.x), static_cast<int>(kScreen.y)};
  testsupport::LiveGame live{kScreen, R"({"CurrentLevel": 2})"};
};

// Mean difference, 0..1, between two slots' pixels as seen with `vision`, as luminance.
float Difference(const engine::sdl::PixelImage& image, engine::Rect a, engine::Rect b, Vision vision) {
  float sum = 0;
  int count = 0;
  for (int y = 0; y < static_cast<int>(a.height); ++y) {
    for (int x = 0; x < static_cast<int>(a.width); ++x) {
      const auto seen = [&](engine::Rect r) {
        return testsupport::Luminance(
            testsupport::AsSeenWith(vision, image.At(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y)));
      };
      sum += std::fabs(seen(a) - seen(b));
      ++count;
    }
  }
  return sum / static_cast<float>(count);
}

TEST_F(FitMarksTest, TheThreeStatesDifferFromEachOtherAndFromRestInGreyscaleAndToColourBlindEyes) {
  const engine::sdl::PixelImage image = Shot();
  for (const Vision vision : {Vision::Greyscale, Vision::Deuteranopia, Vision::Protanopia}) {
    for (size_t i = 0; i < std::size(kStates); ++i) {
      for (size_t j = i + 1; j < std::size(kStates); ++j) {
        const float difference = Difference(image, SlotRect(kStates[i].slot), SlotRect(kStates[j].slot), vision);
        // The fills alone, under the held block, differ by about half this.
        EXPECT_GT(difference, 0.15f) << kStates[i].name << " against " << kStates[j].name << ", vision "
                                     << static_cast<int>(vision);
      }
    }
  }
}

TEST_F(FitMarksTest, TheMarksInkStandsOutFromTheBoardOnEveryBackground) {
  for (int32_t background = 0; background < 12; ++background) {
    live.game().ChangeGameBg(background);
    const engine::sdl::PixelImage image = Shot();
    // The board between its slots, just inside the panel's lower left corner.
    const engine::Rect panel = board().transform().worldRect();
    const float boardLuminance = testsupport::Luminance(image.At(static_cast<int>(panel.x) + 8, static_cast<int>(panel.y) + 3));
    for (const Marked& m : kStates) {
      if (m.paint == SlotColorHighlights::Gray) continue;
      const engine::Rect r = SlotRect(m.slot);
      float ink = 1;
      for (int y = 0; y < static_cast<int>(r.height); ++y) {
        for (int x = 0; x < static_cast<int>(r.width); ++x) {
          ink = std::min(ink, testsupport::Luminance(image.At(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y)));
        }
      }
      EXPECT_GE(testsupport::ContrastRatio(ink, boardLuminance), 3.0f) << m.name << " on background " << background;
    }
  }
}

}  // namespace
