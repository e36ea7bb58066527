#pragma once

#include "engine/core/ref.h"

namespace Engine {

// Whose life a callback, tween or routine shares. Pass `this`, an object or a Ref.
class Owner {
 public:
  Owner(const Object& object) : handle_(object.handle()) {}
  Owner(const Object* object) : Owner(*object) {}
  template <class T>
  Owner(const Ref<T>& object) : handle_(object.handle()) {}

  // For work that touches only what lives as long as the process.
  static Owner Process() {
    static const auto* process = new Object;
    return process;
  }

  bool isAlive() const { return handle_.isAlive(); }
  Object* object() const { return handle_.object(); }

  bool operator==(const Owner&) const = default;

 private:
  Handle handle_;
};

}  // namespace Engine
