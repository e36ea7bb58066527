/*
 * Plays a component's clip through the mixer and remembers just the voice id, since playback
 * pointers soon expire.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace Engine {

void AudioSource::Describe(Fields<AudioSource>& fields) {
  fields.Add("clip", &AudioSource::clip)
      .Add("playOnAwake", &AudioSource::playOnAwake)
      .Add("loop", &AudioSource::loop)
      .Add("volume", &AudioSource::volume_)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
  // Comes before the checks, so the old sound ends even if no new one can start.
  Stop();
  if (!clip || !isActiveAndEnabled()) return;
  Playback& playback = Mixer::Start(clip).Loop(loop);
  playback.volume = volume_;
  voice_ = playback.id();
}

void AudioSource::Stop() {
  if (Playback* playback = Mixer::Find(voice_)) playback->Stop();
}

// Before the first Play the id is None, which matches nothing, as the mixer counts from 1.
bool AudioSource::isPlaying() const { return Mixer::Find(voice_) != nullptr; }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

}  // namespace Engine
