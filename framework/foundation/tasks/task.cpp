/*
 * Passes control calls on to the shared state and ignores them when the handle is empty. With
 * autoStart, a routine that never waits has already fired Finished when the constructor returns.
 */
#include "framework/foundation/tasks/task.h"

namespace Orvane {

Task::Task(Engine::Owner owner, Engine::Routine c, bool autoStart)
    : state_(TaskManager::CreateTask(owner, std::move(c))) {
  if (autoStart) Start();
}

void Task::Start() {
  if (state_) state_->Start();
}

void Task::Stop() {
  if (state_) state_->Stop();
}

void Task::Pause() {
  if (state_) state_->Pause();
}

void Task::Unpause() {
  if (state_) state_->Unpause();
}

Engine::Signal<bool>& Task::Finished() const {
  if (!state_) throw std::logic_error("An empty Task never finishes.");
  return state_->Finished;
}

}  // namespace Orvane
