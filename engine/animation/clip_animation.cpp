/*
 * Plays the clips of an object one at a time, with an optional fade between them. Prepare makes
 * one state and one rig clip per distinct clip name, in the same order, so a state's place in
 * states_ is its index in the rig. playing_ points into that vector, which must not grow once it
 * has entries. AdvanceAll moves only the animations in the roster, which join when they are both
 * enabled and playing.
 */
#include "engine/animation/clip_animation.h"

#include <algorithm>

#include "engine/animation/clip_events.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

// Those that are enabled and playing.
Roster<ClipAnimation> animations;

bool HasEnded(const ClipState& state, const ClipStretch& stretch) {
  // The direction comes from the stretch: with length 1, going from 0.95 to 1.05 ends a forward
  // play, and from 0.05 to -0.05 a backward one.
  return state.clip->wrapMode == WrapMode::Once &&
         (stretch.to < stretch.from ? stretch.to <= 0 : stretch.to >= state.length());
}

}  // namespace

void ClipAnimation::Describe(Fields<ClipAnimation>& fields) {
  fields.Add("clip", &ClipAnimation::clip_)
      .Add("clips", &ClipAnimation::clips_)
      .Add("playAutomatically", &ClipAnimation::playAutomatically)
      .Add("ignoreTimeScale", &ClipAnimation::ignoreTimeScale)
      .Add("fadeLength", &ClipAnimation::fadeLength);
}

const std::shared_ptr<AnimationClip>& ClipAnimation::clip() { return states().empty() ? clip_ : states_.front().clip; }

std::span<ClipState> ClipAnimation::states() {
  Prepare();
  return states_;
}

ClipState* ClipAnimation::FindState(std::string_view name) {
  const std::span<ClipState> all = states();
  const auto found = std::ranges::find(all, name, &ClipState::name);
  return found == all.end() ? nullptr : &*found;
}

bool ClipAnimation::Play() { return clip() && Play(clip()->name); }

bool ClipAnimation::Play(std::string_view name) {
  ClipState* state = FindState(name);
  if (!state) return false;
  SwitchTo(*state);
  rig_.EndFade();
  rig_.Pose(state - states_.data(), state->clip->Wrap(state->time));
  return true;
}

bool ClipAnimation::CrossFade(std::string_view name, float seconds) {
  ClipState* state = FindState(name);
  if (!state) return false;
  // Compared before SwitchTo changes playing_. The first blended pose comes with the next Advance.
  if (state != playing_) rig_.BeginFade(seconds);
  SwitchTo(*state);
  return true;
}

void ClipAnimation::Stop() {
  if (playing_) std::exchange(playing_, nullptr)->time = 0;
  animations.Leave(seat_);
}

void ClipAnimation::Stop(std::string_view name) {
  if (IsPlaying(name)) Stop();
}

void ClipAnimation::AdvanceAll() {
  animations.ForEach([](ClipAnimation& animation) { animation.Advance(); });
}

void ClipAnimation::OnEnable() {
  // Still set when the component was only frozen, or when Play was called while it was disabled;
  // the clip goes on from its time.
  if (playing_) {
    animations.Join(*this, seat_);
  } else if (playAutomatically) {
    Play();
  }
}

void ClipAnimation::OnDisable() {
  animations.Leave(seat_);
  if (playing_ && !playing_->clip->repeats() && !sceneObject().activeInHierarchy()) Stop();
}

// Also on first use, since a script may reach the animation before its object has ever been active.
void ClipAnimation::Prepare() {
  if (!states_.empty()) return;
  const auto add = [this](const std::shared_ptr<AnimationClip>& clip) {
    // Clips are found by name, so a second one of the same name is left out.
    if (!clip || std::ranges::find(states_, clip->name, &ClipState::name) != states_.end()) return;
    states_.push_back({clip});
    rig_.AddClip(*clip, sceneObject());
  };
  add(clip_);
  std::ranges::for_each(clips_, add);
}

void ClipAnimation::SwitchTo(ClipState& state) {
  if (playing_ == &state) return;
  // The clip being left starts from 0 the next time it plays.
  if (playing_) playing_->time = 0;
  playing_ = &state;
  isFresh_ = true;
  if (isActiveAndEnabled()) animations.Join(*this, seat_);
}

// Events come last, so that one may start the next clip, or the same one again.
void ClipAnimation::Advance() {
  const float elapsed = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  // Leaves isFresh_ set while time stands still, so the first real step still counts as the fresh
  // one.
  if (elapsed == 0) return;
  ClipState& state = *playing_;
  const ClipStretch stretch{state.time, state.time + elapsed * state.speed, std::exchange(isFresh_, false)};
  state.time = stretch.to;
  const bool hasEnded = HasEnded(state, stretch);
  // Rewinds state.time, so the pose and the events below go by the stretch instead. The last pose
  // completes any fade at once, since the animation has left the roster and no further Advance
  // would.
  if (hasEnded) Stop();
  rig_.Pose(&state - states_.data(), state.clip->Wrap(stretch.to), hasEnded ? Rig::kWholeFade : elapsed);
  if (!state.clip->events.empty()) FireClipEvents(*state.clip, stretch, sceneObject());
}

}  // namespace Engine
