#pragma once

#include <chrono>

#include "engine/audio/sdl_audio_output.h"
#include "engine/host/desktop/fingers.h"
#include "engine/host/desktop/window.h"

union SDL_Event;

namespace Engine {

// A window on a desktop. The mouse and real touches are fingers, Space is a finger in the middle of the screen and
// Escape is the back key. The application is paused while the window is minimised or has lost the focus.
class DesktopHost : public Host {
 public:
  struct Options {
    std::string title;
    std::string iconFile;            // a PNG, which may be missing
    std::optional<ScreenSize> size;  // by default, what fits the display
  };

  // Throws std::runtime_error, with one line for the user, without a display or OpenGL ES 3.
  explicit DesktopHost(const Options& options);

  void WaitForFrame(int targetFrameRate) override;
  void PollEvents(std::vector<HostEvent>& events) override;
  double realTime() const override;
  double calendarTime() const override;
  uint64_t seed() const override { return seed_; }
  ScreenSize screenSize() const override { return {window_.screenArea().width, window_.screenArea().height}; }
  void KeepScreenAwake() override;
  bool drawsEveryFrame() const override { return true; }
  PixelRect BindScreen() override { return window_.screenArea(); }
  void Present() override;
  DeviceInfo device() const override;
  bool isOnline() const override;
  bool IsInstalled(const std::string&) const override { return false; }
  std::optional<AdvertisingId> advertisingId() const override { return std::nullopt; }
  Vector3 acceleration() const override { return -kUp; }
  void OpenUrl(const std::string& url) override;
  void SetClipboard(const std::string& text) override;
  void Vibrate(Haptic) override {}
  AudioOutput& audio() override { return audio_; }

 private:
  using Clock = std::chrono::steady_clock;

  bool isPaused() const { return isMinimised_ || hasLostFocus_; }
  void OnWindowEvent(const SDL_Event& event, std::vector<HostEvent>& events);
  void OnKey(const SDL_Event& event, std::vector<HostEvent>& events);
  void OnMouse(const SDL_Event& event, std::vector<HostEvent>& events);
  void OnTouch(const SDL_Event& event, std::vector<HostEvent>& events);
  void Press(Fingers::Source source, Vector2 position, std::vector<HostEvent>& events);

  Window window_;
  SdlAudioOutput audio_;
  Fingers fingers_;
  const double start_;
  Clock::time_point frameDue_;
  const uint64_t seed_;
  bool isMinimised_ = false;
  bool hasLostFocus_ = false;
};

}  // namespace Engine
