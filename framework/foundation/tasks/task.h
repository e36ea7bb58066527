#pragma once

#include "framework/foundation/tasks/task_manager.h"

namespace Orvane {

// A handle on a routine that can be stopped, paused and watched. Copies name the same routine, and dropping them all
// leaves it running. It goes on while its owner is inactive; the owner's destruction counts as Stop.
class Task {
 public:
  // `manual` is true when the task was stopped, and false when it ran to its end.
  using FinishedHandler = std::function<void(bool manual)>;

  // Names no routine: it is not running, and controlling it does nothing.
  Task() = default;

  // Once started, the routine runs up to its first wait before the call returns.
  Task(Engine::Owner owner, Engine::Routine c, bool autoStart = true);

  explicit operator bool() const { return state_ != nullptr; }
  bool Running() const { return state_ && state_->Running(); }
  bool Paused() const { return state_ && state_->Paused(); }

  // A task starts once.
  void Start();

  // These take effect when the routine's pending wait is over.
  void Stop();
  void Pause();
  void Unpause();

  // Fires once, unless the routine throws. Throws std::logic_error for a handle that names no routine.
  Engine::Signal<bool>& Finished() const;

 private:
  std::shared_ptr<TaskManager::TaskState> state_;
};

}  // namespace Orvane
