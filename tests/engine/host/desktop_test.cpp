/*
 * Checks how the desktop host fits the screen into a window, reads locale and time zone, and turns
 * SDL events into host events. The host tests push made-up events into SDL's queue, let the host
 * poll them and compare the outcome as one line of text.
 */
#include <SDL2/SDL.h>

#include "engine/host/desktop/desktop_host.h"
#include "engine/host/desktop/letterbox.h"
#include "engine/host/desktop/system_info.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

TEST(Letterbox, LeavesBarsOnlyOutsideTheSupportedShapes) {
  EXPECT_EQ(Letterbox({720, 1280}), (PixelRect{0, 0, 720, 1280}));
  EXPECT_EQ(Letterbox({720, 1680}), (PixelRect{0, 0, 720, 1680}));
  // Too wide: 1280 * 9 / 16 = 720 pixels are used, with 600 left on each side. Too tall, as in the
  // next case, is cut to 360 * 21 / 9 = 840.
  EXPECT_EQ(Letterbox({1920, 1280}), (PixelRect{600, 0, 720, 1280}));
  EXPECT_EQ(Letterbox({360, 1000}), (PixelRect{0, 80, 360, 840}));
  EXPECT_EQ(Letterbox({1, 300}), (PixelRect{0, 148, 1, 3}));
  EXPECT_EQ(Letterbox({300, 1}), (PixelRect{149, 0, 1, 1}));
}

TEST(SystemInfo, FollowsTheEnvironment) {
  setenv("LC_ALL", "", true);
  setenv("LC_MESSAGES", "zh_TW.UTF-8", true);
  // In this notation a negative offset lies east of UTC, so 5:30 becomes +330 minutes.
  setenv("TZ", "IST-5:30", true);
  const DeviceInfo info = ReadDeviceInfo();
  EXPECT_EQ(info.language + info.country, "zhTW");
  EXPECT_EQ(info.utcOffsetMinutes, 330);
}

// A window of 200 by 160, whose screen is the middle 90 pixels.
class DesktopHostTest : public testing::Test {
 protected:
  DesktopHostTest() {
    // SDL picks its driver when video starts, which is why the host is built only after this.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    host.emplace(DesktopHost::Options{.size = ScreenSize{200, 160}});
    // Throws away the events that opening the window causes.
    Heard();
  }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  static void Mouse(Uint32 type, int x, int y) {
    Push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
  }
  static void Key(SDL_Keycode key, Uint8 repeat) {
    Push({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}});
  }
  static void Notice(Uint8 what) { Push({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

  std::string Heard() {
    std::vector<HostEvent> events;
    host->PollEvents(events);
    std::string text;
    for (const HostEvent& event : events) {
      // Relies on the touch kinds coming first in the enumeration, up to TouchUp.
      const bool isTouch = event.kind <= HostEvent::Kind::TouchUp;
      text += Format(isTouch ? "{0}{1}({2},{3}){4} " : "{0} ", event.kind, event.finger, event.position.x,
                     event.position.y, event.cancelled ? "!" : "");
    }
    return text;
  }

  std::optional<DesktopHost> host;
};

TEST_F(DesktopHostTest, TheMouseAndKeysAreFingersOnTheScreen) {
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  Mouse(SDL_MOUSEBUTTONUP, 10, 10);
  EXPECT_EQ(Heard(), "");

  Mouse(SDL_MOUSEBUTTONDOWN, 55, 0);
  for (const Uint8 repeat : {0, 1}) Key(SDLK_SPACE, repeat), Key(SDLK_ESCAPE, repeat);
  Mouse(SDL_MOUSEBUTTONUP, 56, 159);
  // The screen begins at x = 55 and its y runs upwards, with positions at pixel centres: window
  // (55,0) is (0.5,159.5). Space is a second finger at the middle, and repeated keys add nothing.
  EXPECT_EQ(Heard(), "TouchDown0(0.5,159.5) TouchDown1(45,80) Back TouchUp0(1.5,0.5) ");
}

TEST_F(DesktopHostTest, PausesInStrictPairsAndCancelsFingers) {
  Mouse(SDL_MOUSEBUTTONDOWN, 55, 0);
  Notice(SDL_WINDOWEVENT_FOCUS_LOST);
  Notice(SDL_WINDOWEVENT_MINIMIZED);
  Notice(SDL_WINDOWEVENT_RESTORED);
  Mouse(SDL_MOUSEBUTTONUP, 55, 0);
  // Losing focus cancels the finger where it was, so the later button release has nothing to end.
  // Minimizing adds no second Pause, and restoring does not resume without focus.
  EXPECT_EQ(Heard(), "TouchDown0(0.5,159.5) TouchUp0(0.5,159.5)! Pause ");
  Notice(SDL_WINDOWEVENT_FOCUS_GAINED);
  Notice(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_EQ(Heard(), "Resume ");
}

}  // namespace
}  // namespace Engine
