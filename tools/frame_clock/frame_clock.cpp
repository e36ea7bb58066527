// Loaded into a program that draws with SDL (LD_PRELOAD), this times each of its frames, from one swap of its window
// to the next, and prints at the end of the program, on standard output:
//   frame_clock_worst_ms X frames N
// The first frames, in which a driver compiles and uploads what it is first given, are left out. When FRAME_CLOCK_SIZE
// is "WxH", a window that the program makes has that size in place of its own.
//
// The bench uses it on the bare program, which prints only its median and 99th percentile, so that the slowest of its
// frames can be set against the game's slowest over as many frames, and so that it can be drawn at another size.

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

struct SDL_Window;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmFrames = 10;

Clock::time_point lastSwap;
int swaps = 0;
double worstMilliseconds = 0;

template <class Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

__attribute__((destructor)) void Report() {
  if (swaps == 0) return;
  std::printf("frame_clock_worst_ms %.3f frames %d\n", worstMilliseconds, std::max(swaps - kWarmFrames, 0));
  std::fflush(stdout);
}

}  // namespace

extern "C" SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int width, int height, uint32_t flags) {
  static const auto create = Next<SDL_Window* (*)(const char*, int, int, int, int, uint32_t)>("SDL_CreateWindow");
  if (const char* size = std::getenv("FRAME_CLOCK_SIZE")) std::sscanf(size, "%dx%d", &width, &height);
  return create(title, x, y, width, height, flags);
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  static const auto swap = Next<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
  swap(window);
  const Clock::time_point now = Clock::now();
  if (++swaps > kWarmFrames) {
    worstMilliseconds = std::max(worstMilliseconds, std::chrono::duration<double, std::milli>(now - lastSwap).count());
  }
  lastSwap = now;
}
