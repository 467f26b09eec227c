/*
 * Turns the JSON state dump into rects, cells and blocks for the tests. Controls are found by
 * comparing components of their paths, board slots by position and list buttons by block ID.
 * Lookups for one particular thing throw when it is absent, while those that gather many return an
 * empty vector. JSON returned by reference still belongs to the dump, which must outlive it.
 */
#include "DumpReading.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace acceptance {
namespace {

using nlohmann::json;

// The last component of a control's path, without the "#2" that tells equal names apart.
std::string_view LeafName(std::string_view path) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the leaf.
  // "Menu/Panel#2/Play#3" gives "Play".
  std::string_view leaf = path.substr(path.rfind('/') + 1);
  return leaf.substr(0, leaf.find('#'));
}

// Compares whole components, so "Panel" matches "Menu/Panel#2/Play" but not "Menu/SidePanel/Play".
// The last component counts too.
bool HasComponent(std::string_view path, std::string_view component) {
  size_t start = 0;
  while (start <= path.size()) {
    // The last component has no slash after it; the minimum turns npos into the path's end, and
    // the next start then lies past it and ends the loop.
    const size_t end = std::min(path.find('/', start), path.size());
    std::string_view part = path.substr(start, end - start);
    if (part.substr(0, part.find('#')) == component) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

ScreenRect FindControl(const json& dump, std::string_view under, std::string_view name) {
  const json* found = nullptr;
  std::string paths;
  for (const auto& [path, rect] : dump.at("controls").items()) {
    if (LeafName(path) != name || !HasComponent(path, under)) continue;
    paths += "\n  " + path;
    // The search goes on after the first match so that an ambiguous name fails, with both paths in
    // the message, instead of picking one by chance.
    if (found) throw std::runtime_error("more than one control " + std::string(name) + " under " + std::string(under) + ":" + paths);
    found = &rect;
  }
  if (!found) throw std::runtime_error("no control " + std::string(name) + " under " + std::string(under) + " in the dump");
  return ScreenRect::FromJson(*found);
}

std::vector<ScreenRect> ControlsNamed(const json& dump, std::string_view name) {
  std::vector<ScreenRect> rects;
  for (const auto& [path, rect] : dump.at("controls").items()) {
    if (LeafName(path) == name) rects.push_back(ScreenRect::FromJson(rect));
  }
  return rects;
}

Cell CellFromJson(const json& pair) {
  if (!pair.is_array() || pair.size() != 2) throw std::runtime_error("expected a pair [x, y], not " + pair.dump());
  return {pair[0].get<int>(), pair[1].get<int>()};
}

std::vector<BoardBlock> BoardBlocks(const json& dump) {
  std::vector<BoardBlock> blocks;
  for (const json& block : dump.at("board").at("blocks")) {
    blocks.push_back({block.at("id").get<int>(), CellFromJson(block.at("size")), CellFromJson(block.at("anchor"))});
  }
  return blocks;
}

BoardPicture ReadBoard(const json& dump) {
  const json& board = dump.at("board");
  BoardPicture picture{CellFromJson(board.at("size")), {}};
  for (const json& slot : board.at("slots")) {
    // Only occupied slots are stored; a slot within the board's size that is not in the set counts
    // as free.
    if (slot.at("occupied").get<bool>()) picture.occupied.insert(CellFromJson(slot.at("pos")));
  }
  return picture;
}

ScreenRect SlotRect(const json& dump, Cell slot) {
  for (const json& entry : dump.at("board").at("slots")) {
    if (CellFromJson(entry.at("pos")) == slot) return ScreenRect::FromJson(entry.at("rect"));
  }
  throw std::runtime_error("no slot (" + std::to_string(slot.x) + ", " + std::to_string(slot.y) + ") in the dump");
}

const json& ListButtons(const json& dump) { return dump.at("list").at("buttons"); }

std::vector<int> ButtonIds(const json& dump) {
  std::vector<int> ids;
  for (const json& button : ListButtons(dump)) ids.push_back(button.at("id").get<int>());
  return ids;
}

const json& ButtonWithId(const json& dump, int id) {
  for (const json& button : ListButtons(dump)) {
    // Compared as JSON, so an ID that is not a number just fails to match here, whereas ButtonIds
    // throws on it.
    if (button.at("id") == id) return button;
  }
  throw std::runtime_error("no button for block " + std::to_string(id) + " in the list");
}

}  // namespace acceptance
