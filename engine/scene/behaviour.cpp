/*
 * Moves behaviours through waking, enabling, starting, updating and ending. Each phase has a
 * roster; EnableOrDisable compares the state a behaviour should have with isLive_, and joins or
 * leaves the rosters when they differ. RunPhase then calls whoever is seated.
 */
#include "engine/scene/behaviour.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

std::array<Roster<Behaviour>, 4> rosters;

constexpr size_t IndexOf(Behaviour::Phase phase) { return static_cast<size_t>(phase); }

}  // namespace

void Behaviour::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Until type_ is set, only the flag is stored, since EnableOrDisable needs the scene object.
  if (type_) EnableOrDisable();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!sceneObject().activeInHierarchy()) {
    Log::Warning("{0} on \"{1}\" cannot start a routine while its object is inactive.", type_->info.name, name());
    return {};
  }
  hasRoutines_ = true;
  return Routines::Start(this, std::move(routine));
}

void Behaviour::StopAllRoutines() {
  if (std::exchange(hasRoutines_, false)) Routines::StopAll(this);
}

void Behaviour::RunPhase(Phase phase) {
  Roster<Behaviour>& roster = rosters[IndexOf(phase)];
  switch (phase) {
    case Phase::FixedUpdate: return roster.ForEach([](Behaviour& behaviour) { behaviour.FixedUpdate(); });
    case Phase::Update: return roster.ForEach([](Behaviour& behaviour) { behaviour.Update(); });
    case Phase::LateUpdate: return roster.ForEach([](Behaviour& behaviour) { behaviour.LateUpdate(); });
    case Phase::Start:
      // What one Start creates starts in the same frame.
      while (!roster.empty()) {
        roster.ForEach([](Behaviour& behaviour) {
          // Leaving the Start roster first lets the loop end and opens the update phases to
          // JoinPhases. Joining comes before Start() so that a behaviour that disables itself
          // there gives up those seats again.
          behaviour.Retreat(Phase::Start);
          behaviour.JoinPhases();
          behaviour.Start();
        });
      }
  }
}

void Behaviour::WakeIfDue() {
  if (isAwake_ || isEnding_ || !sceneObject().activeInHierarchy()) return;
  isAwake_ = true;
  // While this is set, setEnabled inside Wake() changes only the flag, and OnEnable waits for a
  // later EnableOrDisable.
  isWaking_ = true;
  Guard([&] { Wake(); });
  isWaking_ = false;
}

void Behaviour::EnableOrDisable() {
  const bool isActive = sceneObject().activeInHierarchy() && !isEnding_;
  // Depends on the object, not on enabled_, so routines outlive a disabled behaviour.
  if (!isActive) StopAllRoutines();
  const bool shouldLive = isActive && isAwake_ && !isWaking_ && enabled_;
  if (shouldLive == isLive_) return;
  isLive_ = shouldLive;
  if (isLive_) {
    JoinPhases();
    Guard([&] { OnEnable(); });
  } else {
    for (size_t phase = 0; phase < rosters.size(); ++phase) rosters[phase].Leave(seats_[phase]);
    Guard([&] { OnDisable(); });
  }
}

void Behaviour::End() {
  if (std::exchange(isEnding_, true)) return;
  EnableOrDisable();
  if (isAwake_) Guard([&] { OnDestroy(); });
}

void Behaviour::JoinPhases() {
  // Before Start has run, only its own roster, number 0, is open, so no update can come first.
  // Enabling again later skips Start, which is done with by then.
  const size_t phasesOpen = isDoneWith_[IndexOf(Phase::Start)] ? rosters.size() : 1;
  for (size_t phase = 0; phase < phasesOpen; ++phase) {
    if (!isDoneWith_[phase]) rosters[phase].Join(*this, seats_[phase]);
  }
}

void Behaviour::Retreat(Phase phase) {
  isDoneWith_[IndexOf(phase)] = true;
  rosters[IndexOf(phase)].Leave(seats_[IndexOf(phase)]);
}

}  // namespace Engine
