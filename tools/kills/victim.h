#pragma once

#include <cstdint>
#include <string>

// Plays, earns and draws as fast as it can until it is killed, and writes these lines to the pipe as they come true:
//   "found STATE"   at the start;
//   "saving STATE"  just before the end of a frame that changed the progress, and "saved" just after it;
//   "error"         when one is logged, as by the save check.
[[noreturn]] void RunVictim(const std::string& dataFolder, uint64_t seed, int pipe);
