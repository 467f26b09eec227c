// The board, the item list and the designer panel on the real assets, with the panel shown as
// --designer shows it, stepped on the headless runtime. Controls are reached by their names.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Scene/BoardPanel.h"
#include "Scene/DesignerPanel.h"
#include "Scene/ItemListPanel.h"
#include "Script/Misc/IntVector2.h"
#include "Script/Misc/Require.h"
#include "engine/HeadlessRuntime.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "support/TempDir.h"
#include "support/game/SceneServices.h"

class InvenGridManager;
class ItemListManager;
class SlotScript;

namespace testsupport {

struct DesignerSceneOptions {
  int32_t level = 2;
  // Files written into the resource overlay before the scene starts, e.g. {"2.csv", "ID,..."}.
  std::vector<std::pair<std::string, std::string>> overlayFiles;
};

class GameDesignerScene {
 public:
  explicit GameDesignerScene(DesignerSceneOptions options = {});
  GameDesignerScene(const GameDesignerScene&) = delete;
  GameDesignerScene& operator=(const GameDesignerScene&) = delete;

  engine::LogCapture log;  // before the scene, so it sees the start-up
  TempDir data;            // preferences and the resource overlay <data>/Resources
  SceneServices services{data};
  engine::HeadlessRuntime rt;
  BoardPanel board;
  ItemListPanel list;
  DesignerPanel designer;

  InvenGridManager& grid() const;
  ItemListManager& listManager() const;
  SlotScript& Slot(IntVector2 pos) const;
  int StoredBlockCount() const;

  // A control of the designer panel by name, and one of its components.
  engine::GameObject& Control(std::string_view name) const;
  template <class T>
  T& Widget(std::string_view name) const {
    return RequireComponent<T>(Control(name));
  }

  // Press and release over the centre of a designer control.
  void Click(std::string_view controlName);
  // Enters quarter `quadNum` of a slot (1 upper left … 4 lower right) afresh, coming from off
  // the board, so the held block is tested there; ClickSlot then clicks there.
  void MoveToSlot(IntVector2 slot, int quadNum = 4);
  void ClickSlot(IntVector2 slot, int quadNum = 4);
  engine::Vector2 SectorPoint(IntVector2 slot, int quadNum) const;
  // Drags the block of the first list button showing `globalID` onto a quarter and lets go.
  void DragFromList(int32_t globalID, IntVector2 slot, int quadNum = 4);

  // GlobalIDs of the list's current records, and of the buttons on show, in list order.
  std::vector<int32_t> ListIds() const;
  std::vector<int32_t> ButtonIds() const;

 private:
  void Build(engine::Scene& scene);
};

}  // namespace testsupport
