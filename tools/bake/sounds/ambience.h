#pragma once

#include "tools/bake/sounds/samples.h"

// Each adds to `mix` what it makes of `send`, which is no longer.
namespace Synth {

// Bounces from side to side, duller each time.
void AddEcho(const Samples& send, double delaySeconds, Stereo& mix);

// A warm room, in which a sound takes `seconds` to fall by 60 dB.
void AddReverb(const Samples& send, double seconds, Stereo& mix);

}  // namespace Synth
