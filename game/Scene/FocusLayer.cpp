/*
 * Builds a canvas-filling layer that carries the PlayFocus script and a ring image with its own
 * sorting order, then hands the script the board, moves and list it works with.
 */
#include "Scene/FocusLayer.h"

#include "Scene/BoardPanel.h"
#include "Scene/ItemListPanel.h"
#include "Scene/UiParts.h"
#include "Script/Focus/PlayFocus.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/SortingLayer.h"

namespace {

// Above the save notice (20), so the ring shows on its Close button too.
constexpr int kRingSortingOrder = 30;

}  // namespace

PlayFocus& BuildFocusLayer(engine::GameObject& canvas, const BoardPanel& board, const ItemListPanel& list) {
  engine::GameObject& layer = AddFilledChild(canvas, "KeyboardFocus");
  auto& focus = *layer.AddComponent<PlayFocus>();
  // Anchors and pivot at zero: the ring's position is its lower left corner, measured from the
  // layer's.
  engine::GameObject& ring = AddPlacedChild(layer, "FocusRing", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}});
  // The ring lies over controls, so it must let the pointer through.
  AddImage(ring, "Image/ui/focus").raycastTarget = false;
  auto& sorting = *ring.AddComponent<engine::SortingLayer>();
  sorting.SetOverrideSorting(true);
  sorting.SetSortingOrder(kRingSortingOrder);
  ring.SetActive(false);
  // Read once here, so both panels must be filled in before this call.
  focus.board = board.board;
  focus.moves = board.moves;
  focus.list = list.listManager;
  focus.ring = ring;
  return focus;
}
