#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/owner.h"

namespace Engine {

// Where a single answer goes: `{this, [this](bool ok) { ... }}`, `{this, &Screen::OnAnswer}`, or `{}` for nowhere.
// Once its owner is gone, calling it does nothing. An exception from it is logged. Main thread only.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(Owner owner, std::function<void(Args...)> function) : owner_(owner), function_(std::move(function)) {}

  template <class T, class Method>
  Callback(T* owner, Method method) requires std::is_member_function_pointer_v<Method>
      : Callback(owner, std::bind_front(method, owner)) {}

  explicit operator bool() const { return function_ && owner_->isAlive(); }

  // The function may replace or destroy this callback while it runs.
  void operator()(Args... args) const {
    if (*this) Guard([&, function = function_] { function(args...); });
  }

  // For a stored callback that runs once: `onDone.Take()(true)`.
  Callback Take() { return std::exchange(*this, {}); }

 private:
  std::optional<Owner> owner_;
  std::function<void(Args...)> function_;
};

}  // namespace Engine
