#include "tools/bake/sounds/ambience.h"

#include <algorithm>
#include <numeric>

namespace Synth {
namespace {

class DelayLine {
 public:
  explicit DelayLine(size_t length) : samples_(std::max<size_t>(length, 1)) {}

  double output() const { return samples_[at_]; }

  void Push(double input) {
    samples_[at_] = input;
    if (++at_ == samples_.size()) at_ = 0;
  }

  // Used as an all-pass filter: smears a sound in time and leaves its colour alone.
  double Diffuse(double input) {
    constexpr double kFeedback = 0.6;
    const double delayed = output(), fed = input + kFeedback * delayed;
    Push(fed);
    return delayed - kFeedback * fed;
  }

 private:
  std::vector<double> samples_;
  size_t at_ = 0;
};

// One path that a sound takes round the room.
struct Reflection {
  Reflection(size_t length, double seconds) : line(length), kept(std::pow(0.001, length / (seconds * kSampleRate))) {}

  DelayLine line;
  double kept;
  OnePole damping{5500};
};

}  // namespace

void AddEcho(const Samples& send, double delaySeconds, Stereo& mix) {
  constexpr double kFeedback = 0.4;
  DelayLine left(SamplesIn(delaySeconds)), right(SamplesIn(delaySeconds));
  OnePole damping(3000);
  for (size_t i = 0; i < send.size(); ++i) {
    const double fromLeft = left.output(), fromRight = right.output();
    left.Push(damping.Low(send[i] + kFeedback * fromRight));
    right.Push(kFeedback * fromLeft);
    mix[0][i] += fromLeft;
    mix[1][i] += fromRight;
  }
}

void AddReverb(const Samples& send, double seconds, Stereo& mix) {
  // Prime lengths, so that no two paths ring together.
  constexpr std::array<size_t, 8> kPaths{1009, 1201, 1459, 1667, 1913, 2153, 2411, 2749};
  std::array diffusers{DelayLine(113), DelayLine(241), DelayLine(389), DelayLine(587)};
  std::vector<Reflection> paths;
  for (const size_t length : kPaths) paths.emplace_back(length, seconds);
  OnePole rumble(250);

  for (size_t i = 0; i < send.size(); ++i) {
    double input = rumble.High(send[i]);
    for (DelayLine& diffuser : diffusers) input = diffuser.Diffuse(input);
    std::array<double, kPaths.size()> heard;
    for (size_t k = 0; k < heard.size(); ++k) heard[k] = paths[k].damping.Low(paths[k].line.output()) * paths[k].kept;
    // Reflecting about the mean feeds every path into every other without gaining or losing energy.
    const double mean = std::accumulate(heard.begin(), heard.end(), 0.0) / heard.size();
    for (size_t k = 0; k < heard.size(); ++k) {
      paths[k].line.Push(heard[k] - 2 * mean + input);
      mix[k % 2][i] += (k % 4 < 2 ? 0.35 : -0.35) * heard[k];
    }
  }
}

}  // namespace Synth
