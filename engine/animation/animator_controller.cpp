/*
 * Reads an Animator's state machines from data and refuses those it could not run. Parameters are
 * read before the layers, since each layer's triggers are checked against them. After a successful
 * read every layer has a state, every state has a clip, and every transition leads to a state of
 * its own layer; Animator relies on this without checking again.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

namespace Engine {
namespace {

void CheckTransitions(const AnimatorController::Layer& layer, const std::vector<std::string>& parameters,
                      const DataNode& node) {
  for (const auto& state : layer.states) {
    for (const auto& [to, trigger, fade] : state.transitions) {
      if (!layer.FindState(to)) node.Fail("the layer has no state \"" + to + '"');
      if (!trigger.empty() && std::ranges::count(parameters, trigger) == 0) {
        node.Fail("there is no parameter \"" + trigger + '"');
      }
    }
  }
}

AnimatorController::Layer ReadLayer(const DataNode& node, const std::vector<std::string>& parameters) {
  auto layer = ReadValue<AnimatorController::Layer>(node);
  if (layer.states.empty()) node.Fail("a layer needs a state");
  // Names are filled in before the transitions are checked, so a transition may name a state by
  // its clip. The clip itself is checked first, as its name is read next.
  for (AnimatorController::State& state : layer.states) {
    if (!state.clip) node.Fail("every state needs a clip");
    if (state.name.empty()) state.name = state.clip->name;
  }
  CheckTransitions(layer, parameters, node);
  return layer;
}

}  // namespace

void AnimatorController::Transition::Describe(Fields<Transition>& fields) {
  fields.Add("to", &Transition::to).Add("trigger", &Transition::trigger).Add("fade", &Transition::fade);
}

void AnimatorController::State::Describe(Fields<State>& fields) {
  fields.Add("name", &State::name)
      .Add("clip", &State::clip)
      .Add("speed", &State::speed)
      .Add("transitions", &State::transitions);
}

void AnimatorController::Layer::Describe(Fields<Layer>& fields) {
  fields.Add("name", &Layer::name).Add("states", &Layer::states);
}

std::optional<size_t> AnimatorController::Layer::FindState(std::string_view stateName) const {
  // Of two states with one name the first is found, so neither a transition nor Play reaches the
  // second.
  const auto found = std::ranges::find(states, stateName, &State::name);
  return found == states.end() ? std::nullopt : std::optional<size_t>(found - states.begin());
}

void AnimatorController::Read(const DataNode& node) {
  node.AllowOnly({"parameters", "layers"});
  if (const auto found = node.Find("parameters")) ReadValue(parameters, *found);
  for (const DataNode& layer : node["layers"].items()) layers.push_back(ReadLayer(layer, parameters));
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::clips() const {
  std::vector<std::shared_ptr<AnimationClip>> all;
  for (const Layer& layer : layers) {
    // A clip shared by two states appears twice.
    for (const State& state : layer.states) all.push_back(state.clip);
  }
  return all;
}

}  // namespace Engine
