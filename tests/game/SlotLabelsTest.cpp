// Slot coordinates are a designer's help: shown with --designer, never in normal play.
#include <gtest/gtest.h>

#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "engine/GameObject.h"
#include "engine/Ui/Text.h"
#include "support/game/LiveGame.h"

namespace {

// Starts one game without and one with the designer option and walks every slot, counting the
// visible labels and checking the text of each.
TEST(SlotLabels, ShowOnlyWithTheDesignersTools) {
  for (const bool designer : {false, true}) {
    testsupport::LiveGame live({1920, 1080}, {}, GameOptions{.designer = designer});
    const InvenGridManager& board = *ItemButtonScript::invenManager();
    int shown = 0;
    for (int32_t y = 0; y < board.gridSize.y; ++y) {
      for (int32_t x = 0; x < board.gridSize.x; ++x) {
        const SlotScript& slot = *board.slotGrid.at(x, y)->GetComponent<SlotScript>();
        // activeInHierarchy also sees a label hidden through a parent; the bool adds 0 or 1.
        shown += slot.text->gameObject().activeInHierarchy();
        EXPECT_EQ(slot.text->text(), std::to_string(x) + "," + std::to_string(y));
      }
    }
    // All or nothing: 8 × 8 slots give 64, while the texts are right even when hidden.
    EXPECT_EQ(shown, designer ? 64 : 0) << (designer ? "with" : "without") << " --designer";
  }
}

}  // namespace
