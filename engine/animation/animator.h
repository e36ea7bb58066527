#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/rig.h"

namespace Engine {

// A snapshot of a state as it plays; all zero where there is none.
struct AnimatorStateInfo {
  // By the state's name, or by "Layer.State".
  bool IsName(std::string_view name) const;

  int nameHash = 0;
  int fullPathHash = 0;
  float normalizedTime = 0;  // goes on past 1
  float length = 0;          // seconds
  bool loop = false;
};

// Runs a controller's state machines on its object. Disabling it freezes them.
class Animator : public Behaviour {
 public:
  static void Describe(Fields<Animator>& fields);
  static int Hash(std::string_view name);

  // May be null.
  const AnimatorController* controller() const { return controller_.get(); }

  // Enters the state at once, on the first layer that has it unless one is given. False when there is no such state.
  bool Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  void SetTrigger(std::string_view parameter);

  // During a transition the current state is still the one being left.
  AnimatorStateInfo GetCurrentState(int layer) const;
  AnimatorStateInfo GetNextState(int layer) const;
  bool IsInTransition(int layer) const;

  // Null where there is no such state.
  std::shared_ptr<AnimationClip> GetCurrentClip(int layer) const;
  std::shared_ptr<AnimationClip> GetNextClip(int layer) const;

  // Empty for a layer that does not exist.
  std::string_view GetLayerName(int layer) const;

  // For the frame loop.
  static void AdvanceAll();

  float speed = 1;

 private:
  struct Playhead {
    size_t state = 0;
    double time = 0;
  };
  struct Machine {
    Playhead playing;
    Playhead left;  // while the rig fades
    bool isFresh = true;
    Rig rig;
  };

  void Wake() override { Prepare(); }
  void OnEnable() override;
  void OnDisable() override;

  void Prepare();
  void Advance(size_t layer, float elapsed);
  void TakeDueTransition(size_t layer);
  std::optional<Playhead> Current(int layer) const;
  std::optional<Playhead> Next(int layer) const;
  const AnimatorController::State& StateOf(size_t layer, const Playhead& playhead) const;
  AnimatorStateInfo Snapshot(int layer, std::optional<Playhead> playhead) const;

  std::shared_ptr<AnimatorController> controller_;
  std::vector<Machine> machines_;
  std::vector<std::string> triggers_;
  RosterSeat seat_;
};

}  // namespace Engine
