/*
 * Holds every sound in one list and mirrors it to the output. Start only appends; each frame
 * Update moves the playbacks on, then Present drops those that are over and hands the rest across
 * as fresh voices. A playback that ends stays in the list until then, so stopping one while
 * visiting does not disturb the loop.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/time.h"

namespace Engine {
namespace {

std::vector<Playback> playbacks;
std::vector<Voice> voices;
uint64_t lastId = 0;
// Ids only rise, so this alone tells which playbacks the output has seen.
uint64_t lastPresentedId = 0;

}  // namespace

// voice_ reads clip_, not the parameter, which has been moved from; this relies on clip_ being
// declared first.
Playback::Playback(std::shared_ptr<const AudioClip> clip, VoiceId id)
    : clip_(std::move(clip)), voice_{.id = id, .clip = clip_.get(), .end = clip_->length()} {}

Playback& Playback::Loop(bool loops) {
  voice_.loops = loops;
  return *this;
}

Playback& Playback::Stream() {
  voice_.isMusic = true;
  return *this;
}

Playback& Playback::Trim(double begin, double end) {
  voice_.begin = voice_.position = begin;
  voice_.end = end;
  return *this;
}

void Playback::Stop(float fade) {
  // Advance skips a paused sound, so a fade would not run; it stops at once.
  if (!isOver()) Fade(State::Stopping, state_ == State::Paused ? 0 : fade);
}

void Playback::Pause(float fade) {
  // A stopping sound cannot be held and resumed, so pausing just finishes it.
  if (isStopping()) return Stop();
  if (state_ != State::Paused) Fade(State::Pausing, fade);
}

void Playback::Resume(float fade) {
  if (!isStopping()) Fade(State::Playing, fade);
}

void Playback::Fade(State state, float seconds) {
  state_ = state;
  fadeSeconds_ = seconds;
  // A step of 1 completes the change now. A step of 0 keeps the present level, so a turn in
  // mid-fade makes no jump: from level 0.5, a 2 second fade-out ends after 1 second.
  MoveFade(seconds > 0 ? 0 : 1);
}

void Playback::MoveFade(float step) {
  fadeLevel_ = std::clamp(fadeLevel_ + (state_ == State::Playing ? step : -step), 0.0f, 1.0f);
  // Only silence completes a pause or a stop.
  if (fadeLevel_ > 0) return;
  if (state_ == State::Pausing) state_ = State::Paused;
  if (state_ == State::Stopping) state_ = State::Over;
}

void Playback::Advance(float seconds) {
  if (state_ == State::Paused || isOver()) return;
  if (fadeSeconds_ > 0) MoveFade(seconds / fadeSeconds_);
  voice_.position += seconds;
  if (voice_.position < voice_.end) return;
  if (!voice_.loops) return Stop();
  // Keeps the overshoot, even over several rounds: a stretch from 2 to 4 that reaches 4.5 goes on
  // from 2.5.
  voice_.position = voice_.begin + std::fmod(voice_.position - voice_.begin, voice_.end - voice_.begin);
}

Voice Playback::voice() const {
  Voice voice = voice_;
  // Worked out anew for each Present, so changes to either volume are heard in the next frame.
  voice.gain = std::clamp(volume * (groupVolume ? *groupVolume : 1) * fadeLevel_, 0.0f, 1.0f);
  voice.isPaused = state_ == State::Paused;
  return voice;
}

Playback& Mixer::Start(std::shared_ptr<const AudioClip> clip) {
  return playbacks.emplace_back(std::move(clip), VoiceId{++lastId});
}

Playback* Mixer::Find(VoiceId id) {
  const auto found = std::ranges::find(playbacks, id, &Playback::id);
  return found == playbacks.end() || found->isOver() ? nullptr : &*found;
}

// `visit` must not call Start, which may move the vector under this loop.
void Mixer::ForEach(FunctionRef<void(Playback&)> visit) {
  for (Playback& playback : playbacks) {
    if (!playback.isOver()) visit(playback);
  }
}

void Mixer::Update(AudioOutput& output) {
  // A sound's time runs from when the output first sees it, so that a long frame cannot swallow a short one.
  for (Playback& playback : playbacks) {
    if (playback.id() <= VoiceId{lastPresentedId}) playback.Advance(Time::unscaledDeltaTime());
  }
  Present(output, false);
}

// Marks the voices paused but leaves the playbacks' own states alone, so those the game had paused
// stay so afterwards.
void Mixer::SetSuspended(AudioOutput& output, bool suspended) { Present(output, suspended); }

void Mixer::Clear(AudioOutput& output) {
  // lastId is kept, so an id from before finds nothing instead of a newer sound.
  playbacks.clear();
  Present(output, false);
}

void Mixer::Present(AudioOutput& output, bool suspended) {
  std::erase_if(playbacks, [](const Playback& playback) { return playback.isOver(); });
  voices.clear();
  for (const Playback& playback : playbacks) voices.emplace_back(playback.voice()).isPaused |= suspended;
  lastPresentedId = lastId;
  output.Present(voices);
}

}  // namespace Engine
