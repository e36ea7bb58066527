#pragma once

#include <cstdint>

namespace Engine {

class Object;

// Names one object for as long as it lives, and nothing afterwards. Main thread only.
class Handle {
 public:
  constexpr Handle() = default;

  bool isAlive() const { return generation_ != 0 && slots[index_].generation == generation_; }
  bool isEmpty() const { return generation_ == 0; }
  Object* object() const { return isAlive() ? slots[index_].object : nullptr; }
  uint64_t id() const { return uint64_t{generation_} << 32 | index_; }

  bool operator==(const Handle&) const = default;

 private:
  friend class Object;
  struct Table;
  struct Slot {
    Object* object;
    uint32_t generation;
  };

  constexpr Handle(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}

  static inline const Slot* slots = nullptr;

  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

// Anything that a Ref can point to, and so anything that can own callbacks, tweens and routines.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Retire(); }

  Handle handle() const { return handle_; }
  bool isAlive() const { return handle_.isAlive(); }

  // For whoever owns the memory: kills every handle to this object ahead of its destructor.
  void Retire();

 private:
  Handle handle_;
};

}  // namespace Engine
