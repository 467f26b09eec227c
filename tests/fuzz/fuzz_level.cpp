// A level file read by the level reader and through the board's level start, on the real board,
// block pool, catalogue and item list. The input is the file of level 1 (the tutorial, which lays
// out ten blocks) and of level 2 (three blocks) in turn. Whatever it holds, the reader accepts
// only blocks of known kinds that lie on the board without overlapping, the board refuses what
// the reader refuses and lays out the start rows of what it accepts, and after the start the
// board is consistent: each occupied slot names a block on the board whose rectangle covers it,
// no free slot names a block, every stored block lies inside the grid, and no block is in hand.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Rules/LevelFile.h"
#include "Script/CreateItem/LoadItemDatabase.h"
#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/Require.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "support/game/BoardFixture.h"

namespace {

using fuzzsupport::Check;

bool Covers(IntVector2 anchor, IntVector2 size, IntVector2 pos) {
  // 64-bit sums: a level file may put the far corner past the 32-bit range.
  const auto inside = [](int32_t start, int32_t length, int32_t at) {
    return at >= start && static_cast<int64_t>(at) < static_cast<int64_t>(start) + length;
  };
  return inside(anchor.x, size.x, pos.x) && inside(anchor.y, size.y, pos.y);
}

void CheckSlots(const testsupport::BoardFixture& fixture) {
  const InvenGridManager& board = fixture.board();
  for (int32_t x = 0; x < board.gridSize.x; ++x) {
    for (int32_t y = 0; y < board.gridSize.y; ++y) {
      const SlotScript& slot = fixture.Slot({x, y});
      engine::GameObject* block = slot.storedItemObject.Get();
      if (!slot.isOccupied) {
        Check(block == nullptr, "a free slot names a block");
        continue;
      }
      Check(block && block->activeInHierarchy() && block->parent() == &fixture.dropParent(),
            "an occupied slot names no block on the board");
      const ItemClass& record = *ItemScript::RecordOf(*block);
      Check(Covers({record._nSaveX, record._nSaveY}, record.Size, {x, y}), "an occupied slot outside its block");
    }
  }
}

void CheckBlocks(const testsupport::BoardFixture& fixture) {
  const InvenGridManager& board = fixture.board();
  const engine::GameObject& drop = fixture.dropParent();
  for (int i = 0; i < drop.childCount(); ++i) {
    const ItemClass& record = *ItemScript::RecordOf(*drop.GetChild(i));
    Check(record.Size.x > 0 && record.Size.y > 0, "a stored block has no area");
    const bool inside = record._nSaveX >= 0 && record._nSaveY >= 0 &&
                        static_cast<int64_t>(record._nSaveX) + record.Size.x <= board.gridSize.x &&
                        static_cast<int64_t>(record._nSaveY) + record.Size.y <= board.gridSize.y;
    Check(inside, "a stored block reaches outside the grid");
  }
  Check(!ItemScript::selectedItem(), "the level start left a block in hand");
}

// What the reader accepts lies on the board, one block a slot, each of a kind it knows.
rules::LevelFile ReadLevel(const testsupport::BoardFixture& fixture, const std::string& file, bool& refused) {
  const rules::Catalogue catalogue = RequireComponent<LoadItemDatabase>(RequireWithTag("ItemDatabase")).Kinds();
  const IntVector2 grid = fixture.board().gridSize;
  rules::ProblemList problems("level.csv");
  rules::LevelFile level = rules::LevelFile::Read(
      std::make_shared<const engine::TextAsset>(engine::TextAsset{"level", file}), catalogue, grid, problems);
  refused = problems.Refused();
  if (refused) return level;
  std::vector<bool> taken(static_cast<size_t>(grid.x) * grid.y, false);
  for (const rules::LevelBlock& block : level.blocks) {
    Check(catalogue.Has(block.kind), "an accepted block of an unknown kind");
    Check(block.size.x > 0 && block.size.y > 0 && block.anchor.x >= 0 && block.anchor.y >= 0 &&
              int64_t{block.anchor.x} + block.size.x <= grid.x && int64_t{block.anchor.y} + block.size.y <= grid.y,
          "an accepted block off the board");
    for (int32_t y = block.anchor.y; y < block.anchor.y + block.size.y; ++y) {
      for (int32_t x = block.anchor.x; x < block.anchor.x + block.size.x; ++x) {
        Check(!taken[static_cast<size_t>(y) * grid.x + x], "accepted blocks overlap");
        taken[static_cast<size_t>(y) * grid.x + x] = true;
      }
    }
  }
  return level;
}

// What the board does when a level starts afresh (Replay): clear it, read the file, lay it out.
void StartLevel(testsupport::BoardFixture& fixture, int32_t level, const std::string& file) {
  fixture.dataDir().Write("Resources/" + std::to_string(level) + ".csv", file);
  // Setting the same roots again forgets the cached texts, so the new file is read.
  engine::Resources::SetRoots(engine::Resources::UserOverlay(), engine::Resources::Bundled());
  fixture.game()._nCurrentLevel = level;
  InvenGridManager& board = fixture.board();
  board._nStep = 0;
  Check(fuzzsupport::Guarded([&] { board.RemoveGridItems(); }), "the board could not be cleared");
  Check(fuzzsupport::Guarded([&] {
          board.SetStartGrid();
          board.InitGrid();
        }),
        "the level start threw");
  bool refused = false;
  const rules::LevelFile read = ReadLevel(fixture, file, refused);
  Check(board.levelRefused == refused, "the board and the reader disagree on refusing the file");
  const size_t startCount = refused ? 0 : std::min<size_t>(read.blocks.size(), level == 1 ? 10 : 3);
  Check(static_cast<size_t>(fixture.StoredBlockCount()) == startCount, "the start rows are not all laid out");
  CheckSlots(fixture);
  CheckBlocks(fixture);
  fixture.log().Clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static testsupport::BoardFixture fixture;
  const std::string file(fuzzsupport::AsText(data, size));
  for (const int32_t level : {1, 2}) StartLevel(fixture, level, file);
  return 0;
}
