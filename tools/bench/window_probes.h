#pragma once

#include "tools/bench/game_passes.h"

// Measurements of the game in its real window, on whatever video driver SDL_VIDEODRIVER names. Each is the whole of
// a process of the bench's own, and prints "name value" lines on standard output.
namespace WindowProbes {

// Starts the game as its program does, draws the first frame of the splash and says so at once.
void FirstFrame(const GamePasses::Settings& settings);

// Lets the window lose the focus for a few seconds, and counts the frames drawn and the processor time used meanwhile.
void Paused(const GamePasses::Settings& settings);

}  // namespace WindowProbes
