#pragma once

#include <atomic>
#include <memory>
#include <set>

#include "engine/host/host.h"

namespace Engine {

class OffscreenSurface;

// A host without a window: a virtual clock that moves one frame at a time, scripted input, and a device whose answers
// are plain fields. The same seed and script give the same game.
class HeadlessHost : public Host {
 public:
  struct Options {
    uint64_t seed = 1;
    int framesPerSecond = 60;
    ScreenSize size;
    bool draw = false;  // every frame, off screen; otherwise only for a screenshot
  };

  explicit HeadlessHost(Options options);
  ~HeadlessHost() override;

  // Each takes effect at the start of the next frame.
  void Post(HostEvent event) { pending_.push_back(event); }
  void Suspend();
  void Resume(double secondsLater);

  // Moves the real and the calendar clock.
  void PassTime(double seconds) { elapsed_ = elapsed_ + seconds; }

  void WaitForFrame(int targetFrameRate) override;
  void PollEvents(std::vector<HostEvent>& events) override;
  double realTime() const override { return elapsed_; }
  double calendarTime() const override { return calendarStart + elapsed_; }
  uint64_t seed() const override { return options.seed; }
  ScreenSize screenSize() const override { return options.size; }
  void RequestResolution(ScreenSize size, bool) override { requestedResolution = size; }
  bool drawsEveryFrame() const override { return options.draw; }
  PixelRect BindScreen() override;
  void Present() override;
  DeviceInfo device() const override { return deviceInfo; }
  bool isOnline() const override { return online; }
  bool IsInstalled(const std::string& applicationId) const override { return installed.contains(applicationId); }
  std::optional<AdvertisingId> advertisingId() const override { return reportedAdvertisingId; }
  Vector3 acceleration() const override { return accelerometer; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  void Vibrate(Haptic haptic) override { lastHaptic = haptic, ++hapticCount; }

  // What the device says.
  Options options;
  double calendarStart = 1'700'000'000;
  DeviceInfo deviceInfo{.model = "Headless", .name = "headless"};
  bool online = true;
  std::set<std::string> installed;
  std::optional<AdvertisingId> reportedAdvertisingId;
  int framesShown = 0;  // by Present
  Vector3 accelerometer{0, -1, 0};

  // What the application asked of it.
  std::optional<ScreenSize> requestedResolution;
  std::vector<std::string> openedUrls;
  std::string clipboard;
  std::optional<Haptic> lastHaptic;
  int hapticCount = 0;

 private:
  std::unique_ptr<OffscreenSurface> surface_;
  std::vector<HostEvent> pending_;
  std::atomic<double> elapsed_ = 0;
  bool suspended_ = false;
};

}  // namespace Engine
