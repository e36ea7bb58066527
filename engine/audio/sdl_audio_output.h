#pragma once

#include <future>
#include <memory>

#include "engine/audio/audio_output.h"

namespace Engine {

// Sound through SDL2_mixer. Opening a device can take a good part of a second, so another thread does it once the
// first frame is out; until then, and for good when there is no device, the output is silent.
class SdlAudioOutput : public AudioOutput {
 public:
  SdlAudioOutput();
  ~SdlAudioOutput() override;

  void Present(std::span<const Voice> voices) override;
  void Preload(const AudioClip& clip) override;

  bool isOpen() const { return device_ != nullptr; }

 private:
  class Device;

  std::future<std::unique_ptr<Device>> opening_;
  std::unique_ptr<Device> device_;
  bool hasTried_ = false;
};

}  // namespace Engine
