/*
 * Runs tasks as routines of the one manager component, stepping the inner routine and handing its
 * waits to the engine. The running, paused and owner states are looked at again before each step,
 * which is how control calls take effect.
 */
#include "framework/foundation/tasks/task_manager.h"

#include "framework/foundation/tasks/routine_util.h"

namespace Orvane {

using namespace Engine;

std::shared_ptr<TaskManager::TaskState> TaskManager::CreateTask(Owner owner, Routine routine) {
  return std::make_shared<TaskState>(owner, std::move(routine));
}

void TaskManager::TaskState::Start() {
  if (std::exchange(started_, true)) return;
  running_ = true;
  // The driver shares ownership of the state, which keeps it alive once all handles are gone.
  instance().StartRoutine(Drive(shared_from_this(), std::move(routine_)));
}

void TaskManager::TaskState::Stop() {
  stopped_ = true;
  running_ = false;
}

Routine TaskManager::TaskState::Drive(std::shared_ptr<TaskState> state, Routine routine) {
  while (state->Running()) {
    if (state->paused_) {
      co_yield NextFrame();
    } else if (!routine.Step()) {
      state->running_ = false;
    } else if (const Wait wait = routine.wait(); wait.custom) {
      // A custom wait may look at the owner, so it is not asked once that is gone.
      co_yield RoutineUtil::WaitForFunc([&] { return state->owner_.isAlive() && wait.custom->keepWaiting(); });
    } else {
      co_yield wait;
    }
  }
  // Finishing and stopping both clear running_, so if it is still set, the owner's end broke the
  // loop.
  const bool lostOwner = state->running_;
  state->Finished.Fire(state->stopped_ || lostOwner);
}

}  // namespace Orvane
