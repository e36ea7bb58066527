/*
 * Runs started coroutines from the frame loop, all through one list. Start appends a routine and
 * runs it at once to its first wait; each Resume then advances those whose wait is over in that
 * phase. Stopping a routine, or losing its owner, only makes its entry dead, and DropEnded erases
 * dead entries between phases. Indices and pointers into the list thus stay good while a routine
 * starts or stops others.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

// Frame times add up with rounding errors; thirty sixtieths must still make half a second.
constexpr double kTimeTolerance = 1e-6;

class RunningRoutine {
 public:
  RunningRoutine(uint64_t id, Owner owner, Routine routine) : id(id), owner(owner), routine_(std::move(routine)) {}

  bool isLive() const { return !stopped && owner.isAlive(); }

  void Advance() {
    if (!routine_.Step()) {
      stopped = true;
      return;
    }
    wait_ = routine_.wait();
    yieldedInFrame_ = Time::frameCount();
    // Now picks its clock by wait_.kind, so wait_ must be set first. A wait of 0.5 s yielded at 10
    // s is due from 10.499999 s.
    dueAt_ = Now() + wait_.seconds - kTimeTolerance;
  }

  bool IsDueIn(Routines::Phase phase) {
    if (wait_.kind == Wait::Kind::EndOfFrame) return phase == Routines::Phase::EndOfFrame;
    // NextFrame has zero seconds and so is due at once by the clock; only the frame count holds it
    // back until the next frame.
    if (phase != Routines::Phase::Update || yieldedInFrame_ == Time::frameCount()) return false;
    return wait_.custom ? !wait_.custom->keepWaiting() : Now() >= dueAt_;
  }

  const uint64_t id;
  const Owner owner;
  bool stopped = false;

 private:
  double Now() const { return wait_.kind == Wait::Kind::SecondsRealtime ? Time::realtimeSinceStartup() : Time::time(); }

  Routine routine_;
  Wait wait_ = NextFrame();
  int64_t yieldedInFrame_ = 0;
  double dueAt_ = 0;
};

using RoutineList = std::vector<std::unique_ptr<RunningRoutine>>;

// By rising id. Entries leave only between the phases, when no routine is on the stack.
RoutineList running;

RunningRoutine* Find(uint64_t id) {
  const auto found = std::ranges::lower_bound(running, id, {}, &RunningRoutine::id);
  return found != running.end() && (*found)->id == id ? found->get() : nullptr;
}

void DropEnded() {
  RoutineList ended;  // the destructors of their locals may start and stop routines
  for (auto& routine : running) {
    if (!routine->isLive()) ended.push_back(std::move(routine));
  }
  // The erase comes before `ended` is destroyed, so those destructors find no null entries in the
  // list.
  std::erase(running, nullptr);
}

}  // namespace

// The innermost routine goes first. When it ends, the one that yielded it resumes within the same
// call, so an inner routine that never waits costs no frame. An exception leaves through the
// enclosing Steps without entering the outer coroutines' bodies, so they cannot catch it.
bool Routine::Step() {
  if (!frame_ || frame_.done()) return false;
  promise_type& promise = frame_.promise();
  while (!promise.inner_.Step()) {
    promise.inner_ = {};
    frame_.resume();
    if (promise.failure_) std::rethrow_exception(promise.failure_);
    if (frame_.done()) return false;
    if (!promise.inner_.frame_) break;
  }
  return true;
}

Wait Routine::wait() const {
  const promise_type& promise = frame_.promise();
  return promise.inner_.frame_ ? promise.inner_.wait() : promise.wait_;
}

bool RoutineHandle::isRunning() const {
  const RunningRoutine* routine = Find(id_);
  return routine && routine->isLive();
}

void RoutineHandle::Stop() {
  if (RunningRoutine* routine = Find(id_)) routine->stopped = true;
}

RoutineHandle Routines::Start(Owner owner, Routine routine) {
  static uint64_t lastId = 0;
  if (!owner.isAlive()) return {};
  RunningRoutine& started =
      *running.emplace_back(std::make_unique<RunningRoutine>(++lastId, owner, std::move(routine)));
  if (!Guard([&] { started.Advance(); })) started.stopped = true;
  return RoutineHandle(started.id);
}

void Routines::StopAll(Owner owner) {
  for (const auto& routine : running) routine->stopped |= routine->owner == owner;
}

void Routines::Resume(Phase phase) {
  // Routines started during this phase lie beyond `count` and wait for a later one.
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    RunningRoutine& routine = *running[i];
    const auto resumeIfDue = [&] {
      // A custom wait runs foreign code, which may end the routine's owner.
      if (routine.isLive() && routine.IsDueIn(phase) && routine.isLive()) routine.Advance();
    };
    if (!Guard(resumeIfDue)) routine.stopped = true;
  }
  DropEnded();
}

void Routines::Clear() {
  for (const auto& routine : running) routine->stopped = true;
  DropEnded();
}

}  // namespace Engine
