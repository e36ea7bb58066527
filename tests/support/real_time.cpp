/*
 * Alternates short real sleeps with frames until the condition holds, and tests the condition
 * before the deadline.
 */
#include "tests/support/real_time.h"

#include <thread>

using namespace std::chrono_literals;

bool StepUntilAnswered(Engine::Application& application, Engine::FunctionRef<bool()> isOver) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  for (int frame = 0; !isOver(); ++frame) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // Quick answers are met early: the first hundred sleeps take about 0.1 seconds in all.
    std::this_thread::sleep_for(frame < 100 ? 1ms : 16ms);
    application.RunFrame();
  }
  return true;
}
