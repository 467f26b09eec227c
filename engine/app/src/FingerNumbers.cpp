/*
 * A finger's number is its index in ids_. Lift empties the slot without shrinking the list, so the
 * other fingers keep their numbers.
 */
#include "engine/app/FingerNumbers.h"

#include <algorithm>

namespace engine::app {

std::optional<int> FingerNumbers::Of(int64_t id, bool touchingDown) {
  auto it = std::find(ids_.begin(), ids_.end(), std::optional(id));
  if (it != ids_.end()) return static_cast<int>(it - ids_.begin());
  if (!touchingDown) return std::nullopt;
  // With 0 and 1 down, lifting 0 gives the next touch 0.
  it = std::find(ids_.begin(), ids_.end(), std::nullopt);
  if (it == ids_.end()) it = ids_.insert(ids_.end(), std::nullopt);
  *it = id;
  return static_cast<int>(it - ids_.begin());
}

void FingerNumbers::Lift(int number) {
  if (number >= 0 && static_cast<size_t>(number) < ids_.size()) ids_[number].reset();
}

}  // namespace engine::app
