/*
 * Runs one state machine per controller layer on an object. Prepare builds the machines, adding
 * one clip per state to each rig in the same order, so a state's index also picks its clip in the
 * rig. Each frame AdvanceAll visits the enabled animators, and Advance takes a due transition,
 * moves the playhead, poses the rig and fires the clip's events, in that order. While the rig
 * fades, the queries report the state being left as current and the one entered as next.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/clip_events.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

Roster<Animator> animators;

// A clip without length is over as soon as it begins.
float NormalizedTime(const AnimationClip& clip, double time) {
  // Not wrapped, so 3 seconds into a 2-second loop gives 1.5.
  return clip.length() > 0 ? static_cast<float>(time / clip.length()) : 1;
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
  const int hash = Animator::Hash(name);
  return hash == nameHash || hash == fullPathHash;
}

void Animator::Describe(Fields<Animator>& fields) {
  fields.Add("controller", &Animator::controller_).Add("speed", &Animator::speed);
}

// FNV-1a.
int Animator::Hash(std::string_view name) {
  uint32_t hash = 2166136261u;
  // The cast keeps the result the same whether char is signed or not.
  for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
  return static_cast<int>(hash);
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
  // Play may come before Wake. Without a controller no machines are made, and the loop below does
  // not run.
  Prepare();
  for (size_t i = 0; i < machines_.size(); ++i) {
    if (layer >= 0 && i != static_cast<size_t>(layer)) continue;
    const std::optional<size_t> found = controller_->layers[i].FindState(state);
    if (!found) continue;
    Machine& machine = machines_[i];
    const AnimationClip& clip = *controller_->layers[i].states[*found].clip;
    machine.playing = {*found, normalizedTime * clip.length()};
    // Put at the end, the clip has nothing left to report.
    machine.isFresh = normalizedTime < 1;
    machine.rig.BeginFade(0);
    machine.rig.Pose(*found, clip.Wrap(machine.playing.time));
    return true;
  }
  return false;
}

void Animator::SetTrigger(std::string_view parameter) {
  // A trigger set twice before it is used counts once. It stays until a transition takes it.
  if (std::ranges::count(triggers_, parameter) == 0) triggers_.emplace_back(parameter);
}

AnimatorStateInfo Animator::GetCurrentState(int layer) const { return Snapshot(layer, Current(layer)); }
AnimatorStateInfo Animator::GetNextState(int layer) const { return Snapshot(layer, Next(layer)); }

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < std::ssize(machines_) && machines_[layer].rig.isFading();
}

std::shared_ptr<AnimationClip> Animator::GetCurrentClip(int layer) const {
  const std::optional<Playhead> playhead = Current(layer);
  return playhead ? StateOf(layer, *playhead).clip : nullptr;
}

std::shared_ptr<AnimationClip> Animator::GetNextClip(int layer) const {
  const std::optional<Playhead> playhead = Next(layer);
  return playhead ? StateOf(layer, *playhead).clip : nullptr;
}

std::string_view Animator::GetLayerName(int layer) const {
  if (!controller_ || layer < 0 || layer >= std::ssize(controller_->layers)) return {};
  return controller_->layers[layer].name;
}

void Animator::AdvanceAll() {
  animators.ForEach([](Animator& animator) {
    // Checked again for each layer, since an event fired by one layer may disable the animator.
    for (size_t layer = 0; layer < animator.machines_.size() && animator.isActiveAndEnabled(); ++layer) {
      animator.Advance(layer, Time::deltaTime() * animator.speed);
    }
  });
}

void Animator::OnEnable() { animators.Join(*this, seat_); }
void Animator::OnDisable() { animators.Leave(seat_); }

void Animator::Prepare() {
  if (!controller_ || !machines_.empty()) return;
  for (const AnimatorController::Layer& layer : controller_->layers) {
    Rig& rig = machines_.emplace_back().rig;
    for (const AnimatorController::State& state : layer.states) rig.AddClip(*state.clip, sceneObject());
  }
}

void Animator::Advance(size_t layer, float elapsed) {
  // Comes first, because it may change the playing state that the lines below use.
  TakeDueTransition(layer);
  Machine& machine = machines_[layer];
  const AnimatorController::State& state = StateOf(layer, machine.playing);
  const double from = machine.playing.time;
  const ClipStretch stretch{from, from + elapsed * state.speed, std::exchange(machine.isFresh, false)};
  // Stored before the events fire, so that a Play called by one of them is not overwritten.
  machine.playing.time = stretch.to;
  machine.left.time += elapsed * StateOf(layer, machine.left).speed;
  // A fade keeps its own pace, so it gets the elapsed time without its sign and without the
  // state's speed.
  machine.rig.Pose(machine.playing.state, state.clip->Wrap(stretch.to), std::abs(elapsed));
  FireClipEvents(*state.clip, stretch, sceneObject());
}

void Animator::TakeDueTransition(size_t layer) {
  Machine& machine = machines_[layer];
  const AnimatorController::State& state = StateOf(layer, machine.playing);
  // The first due transition in the data's order wins, and at most one is taken per call.
  for (const auto& [to, trigger, fade] : state.transitions) {
    // The time is not wrapped, so a looping clip also counts as ended after its first pass.
    // Erasing uses the trigger up for the whole animator: once one layer takes it, later layers no
    // longer see it.
    const bool isDue = trigger.empty() ? machine.playing.time >= state.clip->length() : std::erase(triggers_, trigger);
    if (!isDue) continue;
    // The controller checked on loading that the target state exists. The new playhead starts at
    // 0; time run past the old clip's end is not carried over.
    machine.left = std::exchange(machine.playing, {*controller_->layers[layer].FindState(to)});
    machine.isFresh = true;
    machine.rig.BeginFade(fade);
    return;
  }
}

std::optional<Animator::Playhead> Animator::Current(int layer) const {
  if (layer < 0 || layer >= std::ssize(machines_)) return std::nullopt;
  return IsInTransition(layer) ? machines_[layer].left : machines_[layer].playing;
}

std::optional<Animator::Playhead> Animator::Next(int layer) const {
  return IsInTransition(layer) ? std::optional(machines_[layer].playing) : std::nullopt;
}

const AnimatorController::State& Animator::StateOf(size_t layer, const Playhead& playhead) const {
  return controller_->layers[layer].states[playhead.state];
}

AnimatorStateInfo Animator::Snapshot(int layer, std::optional<Playhead> playhead) const {
  if (!playhead) return {};
  const AnimatorController::State& state = StateOf(layer, *playhead);
  return {.nameHash = Hash(state.name),
          .fullPathHash = Hash(controller_->layers[layer].name + '.' + state.name),
          .normalizedTime = NormalizedTime(*state.clip, playhead->time),
          .length = state.clip->length(),
          .loop = state.clip->repeats()};
}

}  // namespace Engine
