#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/format.h"

namespace Orvane {

// The latest elements added, up to a fixed capacity. Index 0 is the oldest.
template <class T>
class CircularBuffer {
 public:
  struct Iterator {
    const T& operator*() const { return (*buffer)[index]; }
    Iterator& operator++() { return ++index, *this; }
    bool operator==(const Iterator&) const = default;

    const CircularBuffer* buffer;
    int index;
  };

  explicit CircularBuffer(int capacity) {
    if (capacity < 1) throw std::invalid_argument("A CircularBuffer needs room for at least one element.");
    elements_.resize(capacity);
  }

  int Count() const { return count_; }

  void Add(T element) {
    const int capacity = static_cast<int>(elements_.size());
    elements_[tail_] = std::move(element);
    tail_ = (tail_ + 1) % capacity;
    if (count_ < capacity) ++count_;
  }

  void Clear() { count_ = tail_ = 0; }

  // Both throw std::out_of_range.
  T& operator[](int index) { return elements_[SlotOf(index)]; }
  const T& operator[](int index) const { return elements_[SlotOf(index)]; }

  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, count_}; }

  // In the order of the slots, not of age.
  std::string ToString() const {
    std::string text;
    for (int slot = 0; slot < count_; ++slot) text += Engine::Format(slot == 0 ? "{0}" : ", {0}", elements_[slot]);
    return text;
  }

 private:
  int SlotOf(int index) const {
    if (index < 0 || index >= count_) throw std::out_of_range("The CircularBuffer holds no such element.");
    return (index + tail_) % count_;
  }

  std::vector<T> elements_;
  int tail_ = 0;  // the slot of the next write
  int count_ = 0;
};

}  // namespace Orvane
