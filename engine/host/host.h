#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/core/math.h"
#include "engine/render/pixel_rect.h"

namespace Engine {

struct HostEvent {
  enum class Kind { TouchDown, TouchMove, TouchUp, Back, Pause, Resume, Quit };

  Kind kind;
  int finger = 0;
  Vector2 position;        // pixels from the screen's bottom left
  bool cancelled = false;  // a TouchUp that the player did not make, and so no click
};

struct ScreenSize {
  bool operator==(const ScreenSize&) const = default;

  int width = 720, height = 1280;
};

enum class Platform {
  Editor,
  MacOS,
  Windows,
  IPhone,
  Android,
  Linux,
  WebGL,
  WindowsStore,
  PS4,
  XboxOne,
  TvOS,
  Switch,
  Other
};

enum class Haptic { Plain, Default, Selection, LightImpact, MediumImpact, HeavyImpact, Success, Warning, Failure };

struct DeviceInfo {
  Platform platform = Platform::Linux;
  std::string model, name;
  std::string language = "en", country = "US";  // as the system reports them
  std::string timeZoneId = "UTC";
  int utcOffsetMinutes = 0;
};

struct AdvertisingId {
  std::string id;
  bool trackingEnabled = true;
};

// Everything that one kind of device does differently from another. A port is one new host.
class Host {
 public:
  virtual ~Host() = default;

  // Blocks until the next frame is due; while the application is paused, until there is an event.
  virtual void WaitForFrame(int targetFrameRate) = 0;

  // Appends what happened since the last call. Pause and Resume come in strict pairs.
  virtual void PollEvents(std::vector<HostEvent>& events) = 0;

  // Seconds since the host started, suspensions included.
  virtual double realTime() const = 0;
  // Seconds since 1970, UTC. Any thread may ask.
  virtual double calendarTime() const = 0;
  // Every random source derives its seed from this one.
  virtual uint64_t seed() const = 0;

  // In pixels.
  virtual ScreenSize screenSize() const = 0;
  // Wishes, which a host may ignore.
  virtual void RequestResolution(ScreenSize /*size*/, bool /*fullScreen*/) {}
  virtual void KeepScreenAwake() {}

  virtual bool drawsEveryFrame() const = 0;
  // Makes an OpenGL ES 3 context current, or throws std::runtime_error. Answers where the screen lies in its default
  // framebuffer.
  virtual PixelRect BindScreen() = 0;
  virtual void Present() = 0;

  virtual DeviceInfo device() const = 0;
  virtual bool isOnline() const = 0;
  virtual bool IsInstalled(const std::string& applicationId) const = 0;
  // Nothing where the platform has none.
  virtual std::optional<AdvertisingId> advertisingId() const = 0;
  // In units of gravity.
  virtual Vector3 acceleration() const = 0;

  virtual void OpenUrl(const std::string& url) = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  virtual void Vibrate(Haptic haptic) = 0;
  virtual void CancelVibration() {}

  virtual AudioOutput& audio() {
    static AudioOutput silence;
    return silence;
  }
};

}  // namespace Engine
