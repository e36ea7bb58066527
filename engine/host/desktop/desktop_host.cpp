#include "engine/host/desktop/desktop_host.h"

#include <SDL.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/core/read_file.h"
#include "engine/host/desktop/system_info.h"
#include "engine/render/quality_settings.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

using std::chrono::system_clock;
using Seconds = std::chrono::duration<double>;

// Real touches bring numbers of their own, from 0 up.
constexpr Fingers::Source kMouse = -1, kSpaceBar = -2;

constexpr Uint32 kPausedLookMs = 20;

}  // namespace

DesktopHost::DesktopHost(const Options& options)
    : window_(options.title, options.size),
      start_(SecondsSinceBoot()),
      seed_(system_clock::now().time_since_epoch().count()) {
  // Otherwise SDL reports each of the two as the other as well.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (const auto icon = Texture::Decode(ReadFile(options.iconFile).value_or(""))) window_.SetIcon(*icon);
}

void DesktopHost::WaitForFrame(int targetFrameRate) {
  if (isPaused()) {
    // SDL_WaitEvent looks every millisecond on drivers that cannot block, a few percent of a core for as long as the
    // window is away. A look every 20 ms is enough to notice its return.
    while (SDL_PollEvent(nullptr) == 0) SDL_Delay(kPausedLookMs);
  } else if (targetFrameRate > 0 && QualitySettings::vSyncCount == 0) {
    // A late frame starts the beat afresh; catching up would only run frames too close together.
    const auto period = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / targetFrameRate));
    frameDue_ = std::max(frameDue_ + period, Clock::now());
    std::this_thread::sleep_until(frameDue_);
  }
}

void DesktopHost::PollEvents(std::vector<HostEvent>& events) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: events.push_back({HostEvent::Kind::Quit}); break;
      case SDL_WINDOWEVENT: OnWindowEvent(event, events); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: OnKey(event, events); break;
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: OnMouse(event, events); break;
      case SDL_FINGERMOTION:
      case SDL_FINGERDOWN:
      case SDL_FINGERUP: OnTouch(event, events); break;
    }
  }
}

void DesktopHost::OnWindowEvent(const SDL_Event& event, std::vector<HostEvent>& events) {
  const bool wasPaused = isPaused();
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: hasLostFocus_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: hasLostFocus_ = isMinimised_ = false; break;
    case SDL_WINDOWEVENT_MINIMIZED: isMinimised_ = true; break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: isMinimised_ = false; break;
  }
  window_.Measure();
  if (isPaused() == wasPaused) return;
  fingers_.CancelAll(events);
  events.push_back({isPaused() ? HostEvent::Kind::Pause : HostEvent::Kind::Resume});
}

void DesktopHost::OnKey(const SDL_Event& event, std::vector<HostEvent>& events) {
  if (event.key.repeat) return;
  const bool isDown = event.type == SDL_KEYDOWN;
  if (event.key.keysym.sym == SDLK_ESCAPE && isDown) events.push_back({HostEvent::Kind::Back});
  if (event.key.keysym.sym != SDLK_SPACE) return;
  const Vector2 middle = Vector2(screenSize().width, screenSize().height) / 2.f;
  // SDL lets go of every key just before it reports the loss of focus, which is to cancel this finger instead.
  if (isDown) {
    Press(kSpaceBar, middle, events);
  } else if (SDL_GetKeyboardFocus() || !SDL_HasEvent(SDL_WINDOWEVENT)) {
    fingers_.Lift(kSpaceBar, middle, events);
  }
}

void DesktopHost::OnMouse(const SDL_Event& event, std::vector<HostEvent>& events) {
  const auto middleOfPixel = [&](int x, int y) { return window_.ToScreen(Vector2(x, y) + 0.5f); };
  if (event.type == SDL_MOUSEMOTION)
    return fingers_.Move(kMouse, middleOfPixel(event.motion.x, event.motion.y), events);
  if (event.button.button != SDL_BUTTON_LEFT) return;
  const Vector2 position = middleOfPixel(event.button.x, event.button.y);
  event.type == SDL_MOUSEBUTTONDOWN ? Press(kMouse, position, events) : fingers_.Lift(kMouse, position, events);
}

// A touch pad reports its fingers too, but it already moves the mouse.
void DesktopHost::OnTouch(const SDL_Event& event, std::vector<HostEvent>& events) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const Vector2 position = window_.ToScreen(Vector2(touch.x, touch.y) * window_.size());
  if (event.type == SDL_FINGERDOWN) Press(touch.fingerId, position, events);
  if (event.type == SDL_FINGERMOTION) fingers_.Move(touch.fingerId, position, events);
  if (event.type == SDL_FINGERUP) fingers_.Lift(touch.fingerId, position, events);
}

void DesktopHost::Press(Fingers::Source source, Vector2 position, std::vector<HostEvent>& events) {
  const Rect screen{0, 0, static_cast<float>(screenSize().width), static_cast<float>(screenSize().height)};
  if (!isPaused() && screen.Contains(position)) fingers_.Press(source, position, events);
}

double DesktopHost::realTime() const { return SecondsSinceBoot() - start_; }

double DesktopHost::calendarTime() const { return Seconds(system_clock::now().time_since_epoch()).count(); }
void DesktopHost::KeepScreenAwake() { SDL_DisableScreenSaver(); }
void DesktopHost::Present() { window_.Present(QualitySettings::vSyncCount); }
DeviceInfo DesktopHost::device() const { return ReadDeviceInfo(); }
bool DesktopHost::isOnline() const { return HasNetwork(); }
void DesktopHost::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

// Links may come from the network, and the desktop's opener would as gladly run a local file. SDL hands the link over
// as one argument, with no shell between.
void DesktopHost::OpenUrl(const std::string& url) {
  const bool isLink = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
  if (!isLink || SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open the link {0}", url);
}

}  // namespace Engine
