/*
 * Measures the game in a real window by driving its frames by hand and printing what a counting
 * host saw. One probe stops after the first frame; the other pushes SDL focus events to pause the
 * game and wake it again. While it is paused, the main thread goes on running frames, and a second
 * thread takes the figures and ends the pause.
 */
#include "tools/bench/window_probes.h"

#include <SDL.h>
#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "app/tumbo.h"
#include "engine/host/application.h"
#include "engine/host/desktop/desktop_host.h"
#include "engine/render/graphics.h"

using namespace Engine;

namespace {

constexpr ScreenSize kSize{720, 1280};
constexpr double kPauseSeconds = 3;

// A window that counts the frames it shows.
class CountingHost : public DesktopHost {
 public:
  CountingHost()
      : DesktopHost({.title = "Tumbo", .iconFile = BakedAssetFolder() + "/textures/Icon.png", .size = kSize}) {}

  void Present() override {
    ++presented;
    DesktopHost::Present();
  }

  // Atomic, because the waker thread reads it while the main thread presents.
  std::atomic<int> presented = 0;
};

// Counts the time of all threads of the process, so several busy ones can pass 100 percent of a
// core.
double ProcessorSeconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return time.tv_sec + time.tv_nsec * 1e-9;
}

void Notice(Uint8 what) {
  SDL_Event event{};
  event.window = {.type = SDL_WINDOWEVENT, .event = what};
  SDL_PushEvent(&event);
}

}  // namespace

void WindowProbes::FirstFrame(const GamePasses::Settings& settings) {
  RegisterAllClasses();
  CountingHost host;
  Application application(host, TumboOptions(BakedAssetFolder(), settings.dataFolder));
  application.RunFrame();
  Graphics::Show();
  std::fputs(fmt::format("first_frame_scene_drawn {}\n", host.presented.load()).c_str(), stdout);
  // `_exit` does not flush stdio, so without this the line could be lost when the output is a
  // pipe.
  std::fflush(stdout);
  // What the process does after the first frame is not measured.
  _exit(0);
}

void WindowProbes::Paused(const GamePasses::Settings& settings) {
  RegisterAllClasses();
  CountingHost host;
  Application application(host, TumboOptions(BakedAssetFolder(), settings.dataFolder));
  for (int frame = 0; frame < 120; ++frame) application.RunFrame();

  Notice(SDL_WINDOWEVENT_FOCUS_LOST);
  application.RunFrame();  // hears of it, and draws nothing more
  if (!application.isPaused()) throw std::runtime_error("The lost focus did not pause the game.");

  int presented = 0;
  double processor = 0;
  // The sleep needs its own thread, since the main one must keep running frames to hear the event
  // that ends the pause.
  std::thread waker([&] {
    const int presentedBefore = host.presented;
    const double processorBefore = ProcessorSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(kPauseSeconds));
    presented = host.presented - presentedBefore;
    processor = ProcessorSeconds() - processorBefore;
    Notice(SDL_WINDOWEVENT_FOCUS_GAINED);
  });
  while (application.isPaused()) application.RunFrame();
  // The join also makes the two results, plain variables written by the waker, ready to read.
  waker.join();
  // For example, 0.03 seconds of processor time over the 3 second pause print as 1.000.
  fmt::print("paused_frames {}\npaused_core_percent {:.3f}\n", presented, 100 * processor / kPauseSeconds);
}
