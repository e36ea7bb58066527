#include "engine/audio/sdl_audio_output.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sdl_mixer_library.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kFrameBytes = 2 * sizeof(Sint16);
constexpr int kBufferFrames = 512;  // 12 ms
constexpr int kChannels = 24;
constexpr int kCutOffMilliseconds = 40;  // an effect that stopped dead would click

SdlMixerLibrary sdl;  // opened before there is a device

struct Free {
  void operator()(Mix_Chunk* chunk) const { sdl.Mix_FreeChunk(chunk); }
  void operator()(Mix_Music* music) const { sdl.Mix_FreeMusic(music); }
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints a page of complaints, where our one warning says it all.
void QuietenAlsa() {
  const auto setHandler =
      reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(IgnoreAlsaError);
}

// What SDL was last told about one voice. Every call to it locks out the mixing thread, so only changes are passed on.
struct Told {
  VoiceId id = VoiceId::None;
  int volume = 0;
  bool isPaused = false;
};

Told Wanted(const Voice& voice) { return {voice.id, RoundToInt(voice.gain * MIX_MAX_VOLUME), voice.isPaused}; }

bool HasEnded(const Told& told, std::span<const Voice> voices) {
  return told.id != VoiceId::None && std::ranges::find(voices, told.id, &Voice::id) == voices.end();
}

// Effects, each read whole on its first play and kept.
class EffectChannels {
 public:
  ~EffectChannels() { sdl.Mix_HaltChannel(-1); }

  const Mix_Chunk* Samples(const AudioClip& clip) {
    const auto [entry, isNew] = samples_.try_emplace(clip.file());
    if (isNew) entry->second.reset(sdl.Mix_LoadWAV(clip.file().c_str()));
    if (isNew && !entry->second) Log::Warning("Cannot play {0}: {1}", clip.file(), SDL_GetError());
    return entry->second.get();
  }

  void StopEnded(std::span<const Voice> voices) {
    for (int channel = 0; channel < kChannels; ++channel) {
      if (!HasEnded(told_[channel], voices)) continue;
      told_[channel].isPaused ? sdl.Mix_HaltChannel(channel) : sdl.Mix_FadeOutChannel(channel, kCutOffMilliseconds);
      told_[channel] = {};
    }
  }

  void Follow(const Voice& voice) {
    const int channel = std::ranges::find(told_, voice.id, &Told::id) - told_.begin();
    if (channel == kChannels) return Start(voice);
    const Told wanted = Wanted(voice), told = std::exchange(told_[channel], wanted);
    if (wanted.volume != told.volume) sdl.Mix_Volume(channel, wanted.volume);
    if (wanted.isPaused != told.isPaused) wanted.isPaused ? sdl.Mix_Pause(channel) : sdl.Mix_Resume(channel);
  }

 private:
  void Start(const Voice& voice) {
    const Mix_Chunk* whole = voice.isPaused ? nullptr : Samples(*voice.clip);
    int channel = 0;
    while (channel < kChannels && (told_[channel].id != VoiceId::None || sdl.Mix_Playing(channel))) ++channel;
    if (!whole || channel == kChannels) return;

    // A sound that had to wait for the device or for a channel joins in where it has got to.
    const auto offset = [&](double time) {
      return std::min<Uint32>(RoundToInt(time * kSampleRate) * kFrameBytes, whole->alen);
    };
    const Uint32 first = offset(voice.loops ? voice.begin : voice.position);
    stretches_[channel] = {0, whole->abuf + first, offset(voice.end) - first, MIX_MAX_VOLUME};
    told_[channel] = Wanted(voice);
    sdl.Mix_Volume(channel, told_[channel].volume);
    sdl.Mix_PlayChannel(channel, &stretches_[channel], voice.loops ? -1 : 0);
  }

  std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> samples_;
  std::array<Told, kChannels> told_;
  std::array<Mix_Chunk, kChannels> stretches_{};  // views into `samples_`
};

// Music, streamed from its file.
class MusicChannel {
 public:
  void StopEnded(std::span<const Voice> voices) {
    if (!HasEnded(told_, voices)) return;
    music_.reset();
    told_ = {};
  }

  void Follow(const Voice& voice) {
    if (told_.id != voice.id) return Start(voice);
    const Told wanted = Wanted(voice), told = std::exchange(told_, wanted);
    if (wanted.volume != told.volume) sdl.Mix_VolumeMusic(wanted.volume);
    if (wanted.isPaused != told.isPaused) wanted.isPaused ? sdl.Mix_PauseMusic() : sdl.Mix_ResumeMusic();
  }

 private:
  void Start(const Voice& voice) {
    if (voice.isPaused) return;
    told_ = Wanted(voice);
    music_.reset(sdl.Mix_LoadMUS(voice.clip->file().c_str()));
    if (!music_) return Log::Warning("Cannot play {0}: {1}", voice.clip->file(), SDL_GetError());
    sdl.Mix_VolumeMusic(told_.volume);
    sdl.Mix_PlayMusic(music_.get(), voice.loops ? -1 : 0);
  }

  std::unique_ptr<Mix_Music, Free> music_;
  Told told_;
};

}  // namespace

class SdlAudioOutput::Device {
 public:
  // On a thread of its own, whose error texts SDL keeps until it is told that the thread ends.
  static std::unique_ptr<Device> Open() {
    const struct ForgetErrors {
      ~ForgetErrors() { SDL_TLSCleanup(); }
    } forgetErrors;
    if (!sdl.Open()) return nullptr;
    QuietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      // SDL converts to whatever the hardware wants, so the samples that it keeps always have this format.
      if (sdl.Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0) {
        sdl.Mix_AllocateChannels(kChannels);
        return std::make_unique<Device>();
      }
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Warning("There is no audio device, so there will be no sound.");
    return nullptr;
  }

 private:
  // First, so that it closes last.
  struct Session {
    ~Session() {
      sdl.Mix_CloseAudio();
      sdl.Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  } session_;

 public:
  EffectChannels effects;
  MusicChannel music;
};

SdlAudioOutput::SdlAudioOutput() = default;
SdlAudioOutput::~SdlAudioOutput() = default;

void SdlAudioOutput::Present(std::span<const Voice> voices) {
  if (Time::frameCount() > 1 && !std::exchange(hasTried_, true))
    opening_ = std::async(std::launch::async, Device::Open);
  if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    device_ = opening_.get();
  if (!device_) return;

  device_->effects.StopEnded(voices);
  device_->music.StopEnded(voices);
  for (const Voice& voice : voices) voice.isMusic ? device_->music.Follow(voice) : device_->effects.Follow(voice);
}

void SdlAudioOutput::Preload(const AudioClip& clip) {
  if (device_) device_->effects.Samples(clip);
}

}  // namespace Engine
