#pragma once

#include <cstdint>
#include <span>

namespace Engine {

class AudioClip;

enum class VoiceId : uint64_t { None };

// One sound that is under way. Times are seconds into the clip.
struct Voice {
  VoiceId id = VoiceId::None;
  const AudioClip* clip = nullptr;
  double begin = 0, end = 0;  // the stretch that plays
  double position = 0;
  float gain = 1;
  bool loops = false;
  bool isMusic = false;  // streamed, and never two at once
  bool isPaused = false;
};

// Where sound goes. An output only follows: nothing it does reaches back into the game, so a game takes the same
// course with a device, without one, and while one is still opening. This one is silent.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // All that should be heard from now on. Called every frame, and when the application pauses or resumes.
  virtual void Present(std::span<const Voice> /*voices*/) {}

  // A hint that the clip will play soon.
  virtual void Preload(const AudioClip& /*clip*/) {}
};

}  // namespace Engine
