#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <typeindex>

#include "engine/core/object.h"

namespace Engine {

class DeadReference : public std::logic_error {
 public:
  using logic_error::logic_error;
};

[[noreturn]] void ThrowDeadReference(Handle handle, const std::type_info& pointerType);

// A checked pointer: it tests false once its target is destroyed, and using it then throws DeadReference.
// It is the only way to keep hold of an object across frames. T may be incomplete where a Ref is declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), handle_(target ? target->handle() : Handle()) {}
  Ref(T& target) : Ref(&target) {}

  // Points to an interface of `whole`, for as long as `whole` lives.
  Ref(T* part, Handle whole) : target_(part), handle_(part ? whole : Handle()) {}

  template <class U>
  Ref(const Ref<U>& other) requires(!std::is_same_v<T, U> && std::is_convertible_v<U*, T*>)
      : Ref(other.get(), other.handle()) {}

  explicit operator bool() const { return handle_.isAlive(); }
  T* get() const { return handle_.isAlive() ? target_ : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!handle_.isAlive()) ThrowDeadReference(handle_, typeid(T*));
    return *target_;
  }

  // Empty unless the target lives and is a U.
  template <class U>
  Ref<U> As() const {
    return {dynamic_cast<U*>(handle_.object()), handle_};
  }

  Handle handle() const { return handle_; }

  // Identity outlasts the target, so a dead Ref is still a good key in a table.
  bool operator==(const Ref& other) const { return handle_ == other.handle_; }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  T* target_ = nullptr;
  Handle handle_;
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
  size_t operator()(const Engine::Ref<T>& ref) const noexcept { return ref.handle().id(); }
};
