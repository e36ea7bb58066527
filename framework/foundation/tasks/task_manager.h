#pragma once

#include "engine/core/signal.h"
#include "framework/foundation/singletons/singleton_mb.h"

namespace Orvane {

// Hosts the routines of all tasks, so that they go on across scene loads and while their owners are inactive.
class TaskManager : public SingletonMB<TaskManager> {
 public:
  // What a Task is a handle on.
  class TaskState : public std::enable_shared_from_this<TaskState> {
   public:
    TaskState(Engine::Owner owner, Engine::Routine routine) : owner_(owner), routine_(std::move(routine)) {}

    bool Running() const { return running_ && owner_.isAlive(); }
    bool Paused() const { return paused_; }

    void Start();
    void Stop();
    void Pause() { paused_ = true; }
    void Unpause() { paused_ = false; }

    Engine::Signal<bool> Finished;

   private:
    static Engine::Routine Drive(std::shared_ptr<TaskState> state, Engine::Routine routine);

    Engine::Owner owner_;
    Engine::Routine routine_;  // until the start
    bool started_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool stopped_ = false;
  };

  // Not yet started.
  static std::shared_ptr<TaskState> CreateTask(Engine::Owner owner, Engine::Routine routine);
};

}  // namespace Orvane
