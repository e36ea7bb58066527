#pragma once

#include <span>
#include <vector>

#include "engine/host/host.h"

namespace Engine {

// What the player did since the last frame.
class Input {
 public:
  // TouchDown, TouchMove and TouchUp, in the order they happened.
  static std::span<const HostEvent> touches() { return touches_; }
  static bool backPressed() { return backPressed_; }

  // For a screen of the engine's own that lies over the game: nothing later in this frame sees the input.
  static void Swallow() {
    touches_.clear();
    backPressed_ = false;
  }

 private:
  friend class Application;

  static inline std::vector<HostEvent> touches_;
  static inline bool backPressed_ = false;
};

}  // namespace Engine
