#include "engine/core/object.h"

#include <vector>

namespace Engine {

struct Handle::Table {
  // Never destroyed, so that objects with static storage can end in any order.
  static Table& instance() {
    static auto* table = new Table;
    return *table;
  }

  Handle Claim(Object& object) {
    if (vacant.empty()) {
      vacant.push_back(static_cast<uint32_t>(all.size()));
      all.push_back({nullptr, 1});
      slots = all.data();
    }
    const uint32_t index = vacant.back();
    vacant.pop_back();
    all[index].object = &object;
    return {index, all[index].generation};
  }

  void Release(uint32_t index) {
    // A slot whose generations have run out is never used again.
    if (++all[index].generation != 0) vacant.push_back(index);
  }

  std::vector<Slot> all;
  std::vector<uint32_t> vacant;
};

Object::Object() : handle_(Handle::Table::instance().Claim(*this)) {}

void Object::Retire() {
  if (isAlive()) Handle::Table::instance().Release(handle_.index_);
}

}  // namespace Engine
