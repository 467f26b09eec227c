// Numbers the block records of one level for its history: one key per record, and the record
// kept with its key, so an undo can bring back a block that has since left every book.
#pragma once

#include <unordered_map>
#include <vector>

#include "Rules/Holdings.h"
#include "Script/ItemObject/ItemClass.h"

class BlockKeys {
 public:
  rules::BlockKey KeyOf(const ItemRef& record);
  // Throws std::out_of_range for a key this level never gave.
  const ItemRef& RecordOf(rules::BlockKey key) const;
  void Clear();

 private:
  std::unordered_map<const ItemClass*, rules::BlockKey> keys_;
  std::vector<ItemRef> records_;  // index: key
};
