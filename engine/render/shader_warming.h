#pragma once

#include <cstdint>

namespace Engine {

class Device;

// A driver compiles a shader when it is first drawn with, which takes several frames' time. Called with 0, 1, 2 and
// so on in the first frames, this draws nothing with each built-in shader in turn, so that no run is the first to.
void WarmShader(Device& device, int64_t step);

}  // namespace Engine
