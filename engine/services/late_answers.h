#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace Engine {

// Makes a stand-in answer as a remote service does: never inside the call, and as late as a test likes.
class LateAnswers {
 public:
  // Runs `answer` in a later frame, in the order of posting, unless its owner is gone by then.
  void Post(Owner owner, std::function<void()> answer, float extraDelay = 0);

  float delay = 0;      // seconds of real time
  bool isHeld = false;  // nothing arrives while this is set

 private:
  Routine Deliver(std::function<void()> answer, float seconds);
};

}  // namespace Engine
