/*
 * Puts holdings into a fixed order, compares them as a player would see them, and lists what is
 * inconsistent in them. The comparison sorts copies and the fault list only reads, so Normalize
 * alone changes the holdings it works on.
 */
#include "Rules/Holdings.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace rules {
namespace {

std::string CellText(IntVector2 c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

std::string BlockText(BlockKey key) { return "block " + std::to_string(key); }

}  // namespace

// The block key settles ties between blocks on one anchor, so even faulty books get a fixed order.
void Holdings::Normalize() {
  std::sort(board.begin(), board.end(), [](const LaidBlock& a, const LaidBlock& b) {
    if (a.anchor.y != b.anchor.y) return a.anchor.y < b.anchor.y;
    if (a.anchor.x != b.anchor.x) return a.anchor.x < b.anchor.x;
    return a.block < b.block;
  });
}

// Block keys are left out and both sides are sorted, so neither identity nor list order matters,
// but numbers do: lists of kinds 3, 5, 3 and 3, 3, 5 are alike, while 3, 5 differs.
bool LookAlike(const Holdings& a, const Holdings& b) {
  const auto board = [](const Holdings& h) {
    std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>> seen;
    for (const LaidBlock& p : h.board) seen.emplace_back(p.kind, p.anchor.x, p.anchor.y, p.size.x, p.size.y);
    std::sort(seen.begin(), seen.end());
    return seen;
  };
  const auto kinds = [](const Holdings& h) {
    std::vector<int32_t> seen;
    for (const ListedBlock& listed : h.list) seen.push_back(listed.kind);
    std::sort(seen.begin(), seen.end());
    return seen;
  };
  // An empty hand stays distinct from a hand holding kind 0.
  const auto hand = [](const Holdings& h) { return h.hand ? std::optional(h.hand->kind) : std::nullopt; };
  return board(a) == board(b) && kinds(a) == kinds(b) && hand(a) == hand(b);
}

std::vector<std::string> HoldingsFaults(const Holdings& holdings, int32_t columns, int32_t rows) {
  std::vector<std::string> faults;
  // Gathers every place under its block key, so a block named twice is found whether the two
  // places are of one sort or not.
  std::map<BlockKey, std::vector<std::string>> places;
  for (const LaidBlock& p : holdings.board) places[p.block].push_back("on the board at " + CellText(p.anchor));
  for (const ListedBlock& listed : holdings.list) places[listed.block].push_back("in the list");
  if (holdings.hand) places[holdings.hand->block].push_back("in the hand");
  for (const auto& [key, where] : places) {
    if (where.size() < 2) continue;
    std::string text = BlockText(key) + " is in " + std::to_string(where.size()) + " places:";
    for (const std::string& place : where) text += " " + place + ";";
    // Drops the semicolon after the last place.
    text.pop_back();
    faults.push_back(text);
  }

  std::map<std::pair<int32_t, int32_t>, BlockKey> covered;
  for (const LaidBlock& p : holdings.board) {
    // The far edges are one past the last slot, and are summed in 64 bits so that a huge anchor or
    // size cannot wrap back onto the board.
    const int64_t farX = int64_t{p.anchor.x} + p.size.x, farY = int64_t{p.anchor.y} + p.size.y;
    if (p.size.x <= 0 || p.size.y <= 0 || p.anchor.x < 0 || p.anchor.y < 0 || farX > columns || farY > rows) {
      faults.push_back(BlockText(p.block) + " of size " + CellText(p.size) + " at " + CellText(p.anchor) +
                       " does not lie within the " + std::to_string(columns) + " × " + std::to_string(rows) +
                       " board");
      // Skipping such a block also keeps the loops below within the board, however large its size.
      continue;
    }
    for (int32_t x = p.anchor.x; x < farX; ++x) {
      for (int32_t y = p.anchor.y; y < farY; ++y) {
        // emplace keeps the first block on a slot, so later ones are each reported against it:
        // blocks 1, 2 and 3 on one slot give "1 and 2" and "1 and 3".
        const auto [at, fresh] = covered.emplace(std::pair(x, y), p.block);
        if (!fresh) {
          faults.push_back("slot " + CellText({x, y}) + " is covered by " + BlockText(at->second) + " and " +
                           BlockText(p.block));
        }
      }
    }
  }
  return faults;
}

}  // namespace rules
