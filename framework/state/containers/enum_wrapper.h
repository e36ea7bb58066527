#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/enum_names.h"

namespace Orvane {

// One value for each member of an enumeration. Members map to slots by position, so their values may have gaps.
template <class TEnum, class TValue>
class EnumWrapper {
 public:
  // Both throw std::out_of_range for a value that no member has.
  TValue& operator[](TEnum key) { return data_[SlotOf(key)]; }
  const TValue& operator[](TEnum key) const { return data_[SlotOf(key)]; }

  static size_t size() { return Engine::EnumMembers<TEnum>().size(); }

 private:
  static size_t SlotOf(TEnum key) {
    for (size_t slot = 0; slot < size(); ++slot) {
      if (Engine::EnumMembers<TEnum>()[slot].value == static_cast<int>(key)) return slot;
    }
    throw std::out_of_range("The key is no member of the enumeration.");
  }

  std::unique_ptr<TValue[]> data_ = std::make_unique<TValue[]>(size());
};

}  // namespace Orvane
