// The board's and the hand's parts of the state dump: every stored block with its kind, size and
// anchor, every slot with its screen rect, whether it is occupied and by which kind, and the
// held block.
#pragma once

#include <nlohmann/json.hpp>

class InvenGridManager;

nlohmann::json DumpBoard(const InvenGridManager& board);
// {id, size} of the held block, or null when the hand is empty.
nlohmann::json DumpHand();
// Registers "board" and "hand"; a board that is gone dumps as null.
void RegisterBoardStateDump(InvenGridManager& board);
