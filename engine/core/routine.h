#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/owner.h"
#include "engine/core/wait.h"

namespace Engine {

// A coroutine that yields waits, or other routines, which then run to their end first. It does nothing until it is
// started. Take its parameters by value, and never make a capturing lambda a routine: both would dangle.
class [[nodiscard]] Routine {
 public:
  class promise_type;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Runs to the next wait; false when the routine has ended instead. Its exceptions pass through.
  bool Step();

  // What the last successful Step stopped at.
  Wait wait() const;

 private:
  explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

class Routine::promise_type {
 public:
  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure_ = std::current_exception(); }

  std::suspend_always yield_value(const Wait& wait) {
    wait_ = wait;
    return {};
  }
  // A temporary lives in the coroutine's frame until the routine resumes.
  std::suspend_always yield_value(CustomWait& wait) { return yield_value(Wait(wait)); }
  std::suspend_always yield_value(CustomWait&& wait) { return yield_value(Wait(wait)); }
  std::suspend_always yield_value(Routine&& inner) {
    inner_ = std::move(inner);
    return {};
  }

 private:
  friend class Routine;

  Wait wait_ = NextFrame();
  Routine inner_;
  std::exception_ptr failure_;
};

// Names a started routine. Dropping it leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool isRunning() const;

  // The routine never resumes. It may stop itself; it then runs on to its next wait.
  void Stop();

 private:
  friend class Routines;
  explicit RoutineHandle(uint64_t id) : id_(id) {}

  uint64_t id_ = 0;
};

// Runs routines, in the order they were started. Main thread only.
class Routines {
 public:
  enum class Phase { Update, EndOfFrame };

  // Runs the routine up to its first wait before returning. It is dropped with its owner.
  static RoutineHandle Start(Owner owner, Routine routine);
  static void StopAll(Owner owner);

  // For the frame loop.
  static void Resume(Phase phase);
  static void Clear();
};

}  // namespace Engine
