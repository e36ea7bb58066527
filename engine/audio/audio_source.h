#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/scene_object.h"

namespace Engine {

// Plays one clip, outside the audio manager and its categories. It falls silent when it is disabled.
class AudioSource : public Behaviour {
 public:
  static void Describe(Fields<AudioSource>& fields);

  // From the beginning. Nothing without a clip, or while the source is not active and enabled.
  void Play();
  void Stop();
  bool isPlaying() const;

  float volume() const { return volume_; }

  std::shared_ptr<AudioClip> clip;
  bool playOnAwake = true;  // and whenever it is enabled again
  bool loop = false;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  float volume_ = 1;
  VoiceId voice_ = VoiceId::None;
};

}  // namespace Engine
