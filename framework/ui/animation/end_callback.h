#pragma once

#include <functional>

#include "engine/core/owner.h"

namespace Orvane {

// What to call when an animation ends: nullptr, or {this, [this] { ... }}. It is not called once its owner has gone.
class EndCallback {
 public:
  EndCallback(std::nullptr_t = nullptr) {}
  EndCallback(Engine::Owner owner, std::function<void()> function) : owner_(owner), function_(std::move(function)) {}

  explicit operator bool() const { return static_cast<bool>(function_); }

  void operator()() const {
    if (function_ && owner_.isAlive()) function_();
  }

 private:
  Engine::Owner owner_ = Engine::Owner::Process();
  std::function<void()> function_;
};

}  // namespace Orvane
