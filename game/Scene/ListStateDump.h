// The item list's part of the state dump: its buttons in list order, each with the kind and size
// of its block, its alpha and its screen rect, and the kinds of the current list in order.
#pragma once

#include <nlohmann/json.hpp>

class ItemListManager;

nlohmann::json DumpList(const ItemListManager& list);
// Registers "list"; a list that is gone dumps as null.
void RegisterListStateDump(ItemListManager& list);
