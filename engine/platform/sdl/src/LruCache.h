// A least-recently-used cache whose hits allocate nothing: entries live in a list, and the
// index is keyed by views into the stored keys, so a lookup needs no owning key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

namespace engine::sdl {

// Key: the owning key, with `View view() const`. View: cheap to build from a caller's data,
// hashable by Hash and comparable with ==.
template <class Key, class View, class Hash, class Value>
class LruCache {
 public:
  struct Entry {
    Key key;
    Value value;
    size_t cost = 0;
    uint64_t lastUse = 0;
  };

  // Marks the entry as used in `epoch` and returns it; nullptr on a miss.
  Entry* Find(const View& view, uint64_t epoch) {
    auto it = index_.find(view);
    if (it == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, it->second);
    it->second->lastUse = epoch;
    return &*it->second;
  }

  Entry& Insert(Key key, Value value, size_t cost, uint64_t epoch) {
    entries_.push_front(Entry{std::move(key), std::move(value), cost, epoch});
    index_.emplace(entries_.front().key.view(), entries_.begin());
    totalCost_ += cost;
    return entries_.front();
  }

  void SetCost(Entry& entry, size_t cost) {
    totalCost_ = totalCost_ - entry.cost + cost;
    entry.cost = cost;
  }

  // Drops the least recently used entries while over either bound, but never one used in
  // `epoch`: what the current frame shows stays even when it alone is over the bounds.
  void Trim(size_t maxEntries, size_t maxCost, uint64_t epoch) {
    while (!entries_.empty() && (entries_.size() > maxEntries || totalCost_ > maxCost) &&
           entries_.back().lastUse != epoch) {
      totalCost_ -= entries_.back().cost;
      index_.erase(entries_.back().key.view());
      entries_.pop_back();
    }
  }

  void Clear() {
    index_.clear();
    entries_.clear();
    totalCost_ = 0;
  }

  size_t size() const { return entries_.size(); }
  size_t totalCost() const { return totalCost_; }

 private:
  std::list<Entry> entries_;
  std::unordered_map<View, typename std::list<Entry>::iterator, Hash> index_;
  size_t totalCost_ = 0;
};

}  // namespace engine::sdl
