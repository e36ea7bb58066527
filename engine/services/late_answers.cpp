/*
 * Runs each answer as a routine tied to its owner. The delay is fixed at posting, but isHeld is
 * checked each frame once it has passed.
 */
#include "engine/services/late_answers.h"

namespace Engine {

void LateAnswers::Post(Owner owner, std::function<void()> answer, float extraDelay) {
  Routines::Start(owner, Deliver(std::move(answer), delay + extraDelay));
}

Routine LateAnswers::Deliver(std::function<void()> answer, float seconds) {
  co_yield WaitForSecondsRealtime(seconds);
  while (isHeld) co_yield NextFrame();
  answer();
}

}  // namespace Engine
