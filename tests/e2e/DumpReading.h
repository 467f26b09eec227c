// Reads the runner's --dump-state: the controls by hierarchy path, the board's blocks and
// slots, and the item list's buttons. A field that is missing or malformed throws, naming it.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "BoardCells.h"
#include "ScreenRect.h"

namespace acceptance {

// The one control named `name` that lies under the object `under` (a path component).
ScreenRect FindControl(const nlohmann::json& dump, std::string_view under, std::string_view name);
// Every control named `name`, wherever it lies.
std::vector<ScreenRect> ControlsNamed(const nlohmann::json& dump, std::string_view name);

Cell CellFromJson(const nlohmann::json& pair);
std::vector<BoardBlock> BoardBlocks(const nlohmann::json& dump);
BoardPicture ReadBoard(const nlohmann::json& dump);
ScreenRect SlotRect(const nlohmann::json& dump, Cell slot);

// The list's buttons, in list order.
const nlohmann::json& ListButtons(const nlohmann::json& dump);
std::vector<int> ButtonIds(const nlohmann::json& dump);
const nlohmann::json& ButtonWithId(const nlohmann::json& dump, int id);

}  // namespace acceptance
