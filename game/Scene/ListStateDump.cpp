/*
 * Turns the item list's live state into JSON and hooks it into the engine's state dump under a
 * fixed name. The registered callback reads the list afresh at each dump.
 */
#include "Scene/ListStateDump.h"

#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/Misc/Require.h"
#include "engine/StateDump.h"
#include "engine/Ui/CanvasGroup.h"

using nlohmann::json;

namespace {

json DumpButton(const engine::GameObject& button) {
  // Precondition: the button already carries an item, since the reference is bound without a
  // check.
  const ItemClass& item = *RequireComponent<ItemButtonScript>(button).item;
  const engine::Rect rect = button.transform().worldRect();
  return {{"id", item.GlobalID},
          {"size", {item.Size.x, item.Size.y}},
          {"alpha", RequireComponent<engine::CanvasGroup>(button).alpha()},
          {"rect", {rect.x, rect.y, rect.width, rect.height}}};
}

}  // namespace

json DumpList(const ItemListManager& list) {
  json buttons = json::array();
  // Buttons and items come from two separate lists, so a dump can show where they differ.
  for (const auto& button : list.currentButtonList) buttons.push_back(DumpButton(*button));
  json items = json::array();
  for (const ItemRef& item : *list.currentItemList) items.push_back(item->GlobalID);
  return {{"buttons", buttons}, {"items", items}};
}

void RegisterListStateDump(ItemListManager& list) {
  engine::Ref<ItemListManager> target = &list;
  // The callback can outlive the list, so it tests the reference before it reads.
  engine::StateDump::Register("list", [target] { return target ? DumpList(*target) : json(nullptr); });
}
