#pragma once

#include <string>

// Measurements of the whole game on the headless host at 720x1280, drawn by the real renderer off screen unless a
// figure is of the logic alone. Each pass is the whole of a process of the bench's own, plays from a fresh save in
// `dataFolder`, and prints "name value" lines on standard output; times are in milliseconds.
namespace GamePasses {

struct Settings {
  std::string dataFolder;
  int worlds = 20;         // of the journey
  int longRunWorld = 100;  // compared with world 2
  int runs = 200;          // compared with 5
};

// The menus, a run through the worlds with a continue in the 20th, the result, "play again", a tap, and the logic.
void Journey(const Settings& settings);

// The mid-run frames of worlds 2 and 3 at 1080x2400.
void LargeRun(const Settings& settings);

// How often each pixel is worked out, on the title and in mid-run, with the draw calls of a mid-run frame.
void Fill(const Settings& settings);

// World 2 against a late world of one run.
void LongRun(const Settings& settings);

// Memory after 5 runs against many.
void ManyRuns(const Settings& settings);

}  // namespace GamePasses
