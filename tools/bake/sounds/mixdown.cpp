/*
 * Performs the tracks of a recipe and returns two channels for music or one for an effect. Both
 * kinds go through Perform, which plays each track dry, pans it, gathers what it sends to the echo
 * and the reverb, and adds those two once for all tracks. Music is then folded into a loop, while
 * an effect is mixed to mono, take after take. Loudness is set last, because it is measured on the
 * finished sound.
 */
#include "tools/bake/sounds/mixdown.h"

#include <algorithm>
#include <map>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "tools/bake/sounds/ambience.h"

namespace Synth {
namespace {

constexpr double kLoopTail = 6;  // seconds, in which the last notes and their echoes die away
constexpr double kMusicRoom = 1.5, kEffectRoom = 0.7;
constexpr double kHighestPeak = 0.89;  // -1 dB

// What would reach past the end of `to` is dropped, so the caller's buffer sets the length.
void Add(const Samples& from, double gain, size_t at, Samples& to) {
  for (size_t i = 0; i < from.size() && at + i < to.size(); ++i) to[at + i] += gain * from[i];
}

// The notes that start within a stretch of steps.
struct Excerpt {
  double firstStep, endStep;
  size_t samples;
};

Samples PlayTrack(const Recipe& recipe, const Track& track, const Excerpt& excerpt) {
  Samples out(excerpt.samples);
  // Notes of equal pitch and length are synthesised once. Instrument and transposition hold for
  // the whole track, so the key leaves them out.
  std::map<std::pair<int, size_t>, Samples> played;
  // The fixed seed makes each bake of a recipe give the same touches.
  Engine::RandomSource hand(track.notes.size());
  for (const Note& note : track.notes) {
    if (note.start < excerpt.firstStep || note.start >= excerpt.endStep) continue;
    const double start = recipe.SecondsAt(note.start), duration = recipe.SecondsAt(note.start + note.duration) - start;
    Samples& samples = played[{note.pitch, SamplesIn(duration)}];
    if (samples.empty()) samples = PlayNote(track.instrument, note.pitch + track.transpose, duration);
    // No player strikes twice alike.
    const float touch = recipe.isMusic ? hand.Range(0.88f, 1.0f) : 1;
    Add(samples, track.level * note.strength * touch, SamplesIn(start - recipe.SecondsAt(excerpt.firstStep)), out);
  }
  return out;
}

Stereo Perform(const Recipe& recipe, const Excerpt& excerpt) {
  Samples echo(excerpt.samples), reverb(excerpt.samples);
  Stereo mix{echo, echo};
  for (const Track& track : recipe.tracks) {
    const Samples dry = PlayTrack(recipe, track, excerpt);
    // A pan of -1, 0 or 1 gives 0, 45 or 90 degrees. In the middle both gains are 0.707, and the
    // squares add up to 1 everywhere, so a track keeps its power wherever it stands.
    const double angle = (track.pan + 1) * kTau / 8;
    Add(dry, std::cos(angle), 0, mix[0]);
    Add(dry, std::sin(angle), 0, mix[1]);
    Add(dry, track.echo, 0, echo);
    Add(dry, track.reverb, 0, reverb);
  }
  AddEcho(echo, recipe.echoSteps * recipe.step, mix);
  AddReverb(reverb, recipe.isMusic ? kMusicRoom : kEffectRoom, mix);
  for (Samples& channel : mix) {
    // A filter remembers past samples, so each channel needs its own.
    OnePole offset(20);
    for (float& sample : channel) sample = offset.High(sample);
  }
  return mix;
}

// What rings on past the end is laid over the beginning, just as it would sound on the second time round.
std::vector<Samples> MixLoop(const Recipe& recipe) {
  const size_t length = SamplesIn(recipe.length);
  std::vector<Samples> channels;
  for (const Samples& channel : Perform(recipe, {0, INFINITY, length + SamplesIn(kLoopTail)})) {
    Samples& loop = channels.emplace_back(length);
    // The remainder also copes with a loop shorter than its tail: in one of 4 seconds, what sounds
    // at 9 seconds lands on 1.
    for (size_t i = 0; i < channel.size(); ++i) loop[i % length] += channel[i];
  }
  return channels;
}

Samples MixTakes(const Recipe& recipe) {
  const size_t length = SamplesIn(recipe.length);
  // With 16 steps to a bar, take 0 plays steps 0 to 15 and take 1 starts at 16. A single take gets
  // a bound far beyond its notes.
  const double steps = recipe.takes > 1 ? recipe.stepsPerBar : 1e9;
  Samples takes;
  for (int take = 0; take < recipe.takes; ++take) {
    const Stereo mix = Perform(recipe, {take * steps, (take + 1) * steps, length});
    // The last quarter fades, so that a take ends in silence whatever still rings.
    for (size_t i = 0; i < length; ++i) takes.push_back((mix[0][i] + mix[1][i]) * Smooth(4.0 * (length - i) / length));
  }
  return takes;
}

// The energy of a sliding window: each sample adds its square, and the one that drops out of the
// window is subtracted. A sound shorter than the window is still divided by the whole window, and
// so counts as quieter.
double LoudestTenthOfASecond(const Samples& samples) {
  const size_t window = SamplesIn(0.1);
  double energy = 0, most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += std::pow(samples[i], 2) - (i < window ? 0 : std::pow(samples[i - window], 2));
    most = std::max(most, energy);
  }
  return std::sqrt(most / window);
}

void SetLoudness(std::vector<Samples>& channels, double decibels) {
  double loudness = 0, peak = 0;
  for (const Samples& channel : channels) {
    loudness = std::max(loudness, LoudestTenthOfASecond(channel));
    for (const float sample : channel) peak = std::max<double>(peak, std::abs(sample));
  }
  // Silence is refused before it can become a division by zero.
  if (!(loudness > 0)) throw std::runtime_error("it makes no sound");
  // For -20 dB the target is 0.1, so a loudness of 0.2 gives a gain of 0.5. All channels share it,
  // which keeps the stereo balance.
  const double gain = std::pow(10, decibels / 20) / loudness;
  if (const double excess = 20 * std::log10(peak * gain / kHighestPeak); excess > 0) {
    // The 0.05 makes one decimal round up: an excess of 1.01 dB is shown as 1.1, so that lowering
    // by the printed figure is enough.
    throw std::runtime_error(Engine::Format("it would clip; lower its loudness by {0:0.0}", excess + 0.05));
  }
  for (Samples& channel : channels) {
    for (float& sample : channel) sample *= gain;
  }
}

}  // namespace

std::vector<Samples> MixDown(const Recipe& recipe) {
  std::vector<Samples> channels = recipe.isMusic ? MixLoop(recipe) : std::vector(1, MixTakes(recipe));
  SetLoudness(channels, recipe.loudness);
  return channels;
}

}  // namespace Synth
