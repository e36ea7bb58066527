#pragma once

#include <cstdint>
#include <vector>

#include "engine/host/host.h"

namespace Engine {

// Turns whatever can press the screen into fingers, numbered from 0, whose every TouchDown gets exactly one TouchUp.
class Fingers {
 public:
  // Any number that tells one source from another.
  using Source = int64_t;

  // Each appends its event, if any: a source presses once, and moves or lifts only while it is down.
  void Press(Source source, Vector2 position, std::vector<HostEvent>& events);
  void Move(Source source, Vector2 position, std::vector<HostEvent>& events);
  void Lift(Source source, Vector2 position, std::vector<HostEvent>& events);
  void CancelAll(std::vector<HostEvent>& events);

 private:
  struct Finger {
    Source source;
    int number;
    Vector2 position;
  };

  std::vector<Finger> down_;
};

}  // namespace Engine
