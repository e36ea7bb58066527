#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/core/function_ref.h"

namespace Engine {

// The engine's own record of one sound, from its start to its end.
class Playback {
 public:
  Playback(std::shared_ptr<const AudioClip> clip, VoiceId id);

  VoiceId id() const { return voice_.id; }
  bool isMusic() const { return voice_.isMusic; }
  bool isOver() const { return state_ == State::Over; }
  bool isStopping() const { return state_ == State::Stopping || isOver(); }

  // For a playback that has just been started.
  Playback& Loop(bool loops);
  Playback& Stream();
  Playback& Trim(double begin, double end);

  // Fades are in seconds; with none, the change is immediate.
  void Stop(float fade = 0);
  void Pause(float fade = 0);
  void Resume(float fade = 0);

  float volume = 1;
  const float* groupVolume = nullptr;  // a factor that others share; it outlives the playback
  const void* tag = nullptr;           // for whoever started it

 private:
  friend class Mixer;
  enum class State { Playing, Pausing, Paused, Stopping, Over };

  void Fade(State state, float seconds);
  void MoveFade(float step);
  void Advance(float seconds);
  Voice voice() const;

  std::shared_ptr<const AudioClip> clip_;
  Voice voice_;
  State state_ = State::Playing;
  float fadeLevel_ = 1;
  float fadeSeconds_ = 0;
};

// Keeps every playback going on the unscaled frame clock, and shows the result to the host's output. Main thread only.
class Mixer {
 public:
  // A reference or pointer to a playback holds until the next Start or frame; keep its id for longer.
  static Playback& Start(std::shared_ptr<const AudioClip> clip);
  static Playback* Find(VoiceId id);

  // Those that are not over, oldest first.
  static void ForEach(FunctionRef<void(Playback&)> visit);

  // For the application.
  static void Update(AudioOutput& output);
  static void SetSuspended(AudioOutput& output, bool suspended);
  static void Clear(AudioOutput& output);

 private:
  static void Present(AudioOutput& output, bool suspended);
};

}  // namespace Engine
