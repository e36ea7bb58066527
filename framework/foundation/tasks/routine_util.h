#pragma once

#include "engine/core/owner.h"
#include "engine/core/wait.h"

// Waits for routines to yield. As with the engine's own, a lambda written inside a co_yield captures by reference.
namespace Orvane::RoutineUtil {

inline constexpr Engine::WaitForEndOfFrame waitForEndOfFrame;
inline constexpr Engine::WaitForSeconds waitForMilliseconds50{0.05f};
inline constexpr Engine::WaitForSeconds waitForMilliseconds100{0.1f};
inline constexpr Engine::WaitForSeconds waitForMilliseconds500{0.5f};

// Calls `handle` once a frame with the progress through `duration` seconds of game time: first with 0, last with 1.
// A duration of 0 gives one call, with 1.
class ExecuteForSeconds : public Engine::CustomWait {
 public:
  using Handle = std::function<void(float progress)>;

  ExecuteForSeconds(float duration, Handle handle) : handle_(std::move(handle)), duration_(duration) {}

  void Reset() { elapsed_ = 0; }
  void Reset(float duration);
  void Reset(Handle handle);
  void Reset(float duration, Handle handle);

  bool keepWaiting() override;

 private:
  Handle handle_;
  float elapsed_ = 0;
  float duration_;
};

// Waits while `keepWaitingFunc` holds. Its arguments come from `argumentFuncs`, which are asked afresh every time.
class WaitForFunc : public Engine::CustomWait {
 public:
  template <class Test, class... Getters>
  explicit WaitForFunc(Test keepWaitingFunc, Getters... argumentFuncs)
      : holds_([=]() mutable { return keepWaitingFunc(argumentFuncs()...); }) {
    static_assert((std::is_trivially_destructible_v<Test> && ... && std::is_trivially_destructible_v<Getters>),
                  "Capture by reference: the routine's locals outlive the wait.");
  }

  bool keepWaiting() override { return holds_(); }

 private:
  std::function<bool()> holds_;
};

// Waits while the target lives.
class WaitForNull : public Engine::CustomWait {
 public:
  explicit WaitForNull(Engine::Ref<Engine::Object> target) : target_(target) {}

  bool keepWaiting() override { return static_cast<bool>(target_); }

 private:
  Engine::Ref<Engine::Object> target_;
};

// Waits while the target is empty or destroyed. It keeps a copy of the reference, so to wait for a field to be filled,
// use WaitForFunc.
class WaitForNotNull : public Engine::CustomWait {
 public:
  explicit WaitForNotNull(Engine::Ref<Engine::Object> target) : target_(target) {}

  bool keepWaiting() override { return !target_; }

 private:
  Engine::Ref<Engine::Object> target_;
};

}  // namespace Orvane::RoutineUtil
