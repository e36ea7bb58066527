#pragma once

#include <list>
#include <unordered_map>

namespace Orvane {

// A table of bounded size, from which a new key drives out the least recently used one. Only Get and the adding of a
// new key count as uses. With a transparent `Hash`, keys can be looked up without building a K.
template <class K, class V, class Hash = std::hash<K>>
class LRUCache {
 public:
  explicit LRUCache(size_t capacity) : capacity_(capacity) { dict_.reserve(capacity); }
  LRUCache(const LRUCache&) = delete;
  LRUCache& operator=(const LRUCache&) = delete;

  bool Has(const auto& key) const { return dict_.contains(key); }

  // V's default for a key that it lacks.
  V Get(const auto& key) {
    const auto found = dict_.find(key);
    if (found == dict_.end()) return {};
    queue_.splice(queue_.end(), queue_, found->second.place);
    return found->second.value;
  }

  V Add(const K& key, const V& value) {
    if (const auto found = dict_.find(key); found != dict_.end()) return found->second.value = value;
    dict_.emplace(key, Entry{value, queue_.insert(queue_.end(), key)});
    if (dict_.size() > capacity_) Remove(queue_.front());
    return value;
  }

  void Remove(const auto& key) {
    const auto found = dict_.find(key);
    if (found == dict_.end()) return;
    queue_.erase(found->second.place);
    dict_.erase(found);
  }

  // Reads as Get, and is assigned to as Add.
  struct Slot {
    operator V() const { return cache.Get(key); }
    V operator=(const V& value) const { return cache.Add(key, value); }

    LRUCache& cache;
    K key;
  };
  Slot operator[](K key) { return {*this, std::move(key)}; }

 private:
  struct Entry {
    V value;
    typename std::list<K>::iterator place;
  };

  std::unordered_map<K, Entry, Hash, std::equal_to<>> dict_;
  std::list<K> queue_;  // least recently used first
  size_t capacity_;
};

}  // namespace Orvane
