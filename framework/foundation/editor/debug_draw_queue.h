#pragma once

#include "engine/core/signal.h"
#include "framework/foundation/singletons/singleton_mb.h"

namespace Orvane {

// Keeps drawing actions until an editor draws its overlays. The game alone never runs or removes them.
class DebugDrawQueue : public SingletonMB<DebugDrawQueue> {
 public:
  static void Enqueue(Engine::Owner owner, std::function<void()> action) {
    instance().queue_.AddOnce(owner, std::move(action));
  }

  // For an editor: runs the waiting actions, oldest first.
  void Drain() { queue_.Fire(); }

 private:
  Engine::Signal<> queue_;
};

}  // namespace Orvane
