#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace Synth {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTau = 2 * std::numbers::pi;

using Samples = std::vector<float>;  // one channel, full scale at 1
using Stereo = std::array<Samples, 2>;

inline size_t SamplesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// Rises from 0 to 1 without a corner at either end.
inline double Smooth(double fraction) {
  return fraction >= 1 ? 1 : fraction <= 0 ? 0 : 0.5 - 0.5 * std::cos(fraction * kTau / 2);
}

// Takes 6 dB an octave off what lies above its cutoff.
class OnePole {
 public:
  explicit OnePole(double cutoff) : pull_(1 - std::exp(-kTau * cutoff / kSampleRate)) {}

  double Low(double input) { return state_ += (input - state_) * pull_; }
  double High(double input) { return input - Low(input); }

 private:
  double pull_, state_ = 0;
};

}  // namespace Synth
