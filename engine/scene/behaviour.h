#pragma once

#include <array>
#include <memory>

#include "engine/core/fields.h"
#include "engine/core/roster.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace Engine {

class Behaviour;

// A component class that can be made without naming it in C++.
struct BehaviourType {
  template <class T>
  static const BehaviourType& Of() {
    static const BehaviourType type{TypeOf<T>(), []() -> std::unique_ptr<Behaviour> { return std::make_unique<T>(); }};
    return type;
  }

  const TypeInfo& info;
  std::unique_ptr<Behaviour> (*create)();
};

// A component that the engine calls. Include scene_object.h to derive from it.
//
// When objects become active together, all of their behaviours wake, parents first and in the order they were added,
// and then all are enabled. Start follows at the beginning of a frame, before the first update.
class Behaviour : public Component {
 public:
  enum class Phase { Start, FixedUpdate, Update, LateUpdate };

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  // True from OnEnable until OnDisable.
  bool isActiveAndEnabled() const { return isLive_; }

  // The routine ends with this behaviour or when its object is deactivated; disabling the behaviour leaves it running.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  const BehaviourType& behaviourType() const { return *type_; }
  Reflected reflected() { return {dynamic_cast<void*>(this), &type_->info}; }

  // For the frame loop: calls the behaviours in the order they were enabled.
  static void RunPhase(Phase phase);

 protected:
  // Once, when the object is first active, even if the behaviour is disabled.
  virtual void Wake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  // Only after Wake. Whatever is destroyed together with this behaviour can still be reached.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Scene;
  friend class SceneObject;

  // A behaviour that does not override one of these is never asked again, so it costs a frame nothing.
  virtual void FixedUpdate() { Retreat(Phase::FixedUpdate); }
  virtual void Update() { Retreat(Phase::Update); }
  virtual void LateUpdate() { Retreat(Phase::LateUpdate); }

  // Each brings the behaviour into line with its object's state, and does nothing when it already is.
  void WakeIfDue();
  void EnableOrDisable();
  void End();

  void JoinPhases();
  void Retreat(Phase phase);

  const BehaviourType* type_ = nullptr;
  std::array<RosterSeat, 4> seats_;
  std::array<bool, 4> isDoneWith_{};
  bool enabled_ = true;
  bool isAwake_ = false;
  bool isWaking_ = false;
  bool isLive_ = false;
  bool isEnding_ = false;
  bool hasRoutines_ = false;
};

}  // namespace Engine
