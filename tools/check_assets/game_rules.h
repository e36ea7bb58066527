#pragma once

#include <string>
#include <vector>

// Rules of the baked data that reading each file alone cannot see. Each fault names the file and the line.

// Every item of the audio configuration plays a baked clip.
std::vector<std::string> SoundsWithoutAClip();

// Every effect request of a run but the silent ones plays a sound or shows an effect in the scene that answers them.
std::vector<std::string> EffectsWithoutARow();
