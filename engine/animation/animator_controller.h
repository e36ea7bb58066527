#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/resources.h"

namespace Engine {

// The state machines of an Animator. Each layer begins in its first state; later layers pose over earlier ones.
struct AnimatorController {
  static constexpr std::string_view kFolder = "animators";

  struct Transition {
    static void Describe(Fields<Transition>& fields);

    std::string to;
    std::string trigger;  // the parameter that it waits for and uses up; without one it waits for the clip's end
    float fade = 0;       // seconds
  };

  struct State {
    static void Describe(Fields<State>& fields);

    std::string name;  // by default, the clip's
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    std::vector<Transition> transitions;
  };

  struct Layer {
    static void Describe(Fields<Layer>& fields);
    std::optional<size_t> FindState(std::string_view stateName) const;

    std::string name = "Base Layer";
    std::vector<State> states;
  };

  void Read(const DataNode& node);

  // Those of every state, layer by layer.
  std::vector<std::shared_ptr<AnimationClip>> clips() const;

  std::vector<std::string> parameters;
  std::vector<Layer> layers;
};

}  // namespace Engine
