/*
 * Gives each record its position in records_ as its key, so looking a record up by key is a plain
 * index.
 */
#include "Script/Holdings/BlockKeys.h"

#include <stdexcept>
#include <string>

rules::BlockKey BlockKeys::KeyOf(const ItemRef& record) {
  // The third new record gets key 2; passing it again finds 2 and adds nothing.
  const auto [at, fresh] = keys_.emplace(record.get(), static_cast<rules::BlockKey>(records_.size()));
  if (fresh) records_.push_back(record);
  return at->second;
}

const ItemRef& BlockKeys::RecordOf(rules::BlockKey key) const {
  if (key >= records_.size()) throw std::out_of_range("no block record numbered " + std::to_string(key));
  return records_[key];
}

void BlockKeys::Clear() {
  keys_.clear();
  records_.clear();
}
