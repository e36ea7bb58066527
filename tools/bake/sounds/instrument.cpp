/*
 * Turns an instrument, a pitch and a duration into samples. Each layer is played by itself: a
 * source (noise, a plucked string or a wave table) fills a buffer, the optional low-pass and
 * high-pass filters follow, and the envelope comes last, after which the layers are summed. The
 * length is worked out first, because it sizes the buffer and tells the envelope where to end.
 * Noise is seeded with the pitch, so that a note comes out the same each time.
 */
#include "tools/bake/sounds/instrument.h"

#include <algorithm>

#include "engine/core/random.h"

namespace Synth {
namespace {

constexpr double kHighestPartial = 12000;  // hertz; leaves room below the Nyquist frequency for bends and FM
// After eight decay times the level is e^-8, about 0.0003 or -69 dB, so the sound can be cut
// there.
constexpr double kDecaysToSilence = 8;
// Spares a layer without a release the click of a sudden end, and Shape a division by zero.
constexpr double kShortestRelease = 0.01;

double WhiteNoise(Engine::RandomSource& random) { return random.NextUnit() * 2 - 1; }

// One cycle, summed from only the harmonics that fit, so that nothing aliases.
class WaveTable {
 public:
  // At 1000 Hz, harmonics 1 to 11 go in, as the twelfth is no longer below 12000; at 100 Hz the
  // sum ends at kMostHarmonics. From 12000 Hz upwards the table stays silent.
  WaveTable(Wave wave, double frequency) {
    for (int harmonic = 1; harmonic <= kMostHarmonics && harmonic * frequency < kHighestPartial; ++harmonic) {
      const double weight = Weight(wave, harmonic);
      if (weight == 0) continue;
      for (int i = 0; i <= kSize; ++i) cycle_[i] += weight * std::sin(kTau * harmonic * i / kSize);
    }
  }

  double At(double cycles) const {
    // floor also brings negative phases, which FM can cause, into one cycle. A tiny negative one
    // can round to a whole cycle, position 2048; the min below then gives index 2047 and a
    // fraction of 1, which still stays within the table.
    const double position = (cycles - std::floor(cycles)) * kSize;
    const int index = std::min(static_cast<int>(position), kSize - 1);
    return std::lerp(cycle_[index], cycle_[index + 1], position - index);
  }

 private:
  static constexpr int kSize = 2048, kMostHarmonics = 48;

  static double Weight(Wave wave, int harmonic) {
    const bool isOdd = harmonic % 2 == 1;
    switch (wave) {
      // The odd harmonics alternate in sign: 0.81 for the first, -0.09 for the third, 0.0324 for
      // the fifth.
      case Wave::Triangle: return isOdd ? (harmonic % 4 == 1 ? 0.81 : -0.81) / (harmonic * harmonic) : 0;
      case Wave::Square: return isOdd ? 1.0 / harmonic : 0;
      case Wave::Saw: return 0.64 / harmonic;
      default: return harmonic == 1;
    }
  }

  // The extra entry closes the cycle, so that At can interpolate without wrapping round.
  std::array<double, kSize + 1> cycle_{};
};

void Oscillate(const Layer& layer, double frequency, Samples& out) {
  // Built for the higher end of the bend, so that the harmonics still fit when the pitch gets
  // there.
  const WaveTable table(layer.wave, frequency * std::exp2(std::max(layer.bend.from, layer.bend.to) / 12));
  double cycles = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double push = layer.fm.At(time) * std::sin(kTau * cycles * layer.fmRatio) / kTau;
    out[i] = table.At(cycles + push);
    const double wobble = layer.vibrato * Smooth(time / 0.2) * std::sin(kTau * layer.vibratoRate * time);
    // The phase is summed step by step, not computed as frequency times time, so that a change of
    // pitch causes no jump in the wave.
    cycles += frequency * std::exp2((layer.bend.At(time) + wobble) / 12) / kSampleRate;
  }
}

// A plucked shape runs round a delay line one period long, and loses its overtones a little each time.
void Pluck(double frequency, Samples& out) {
  constexpr double kPluckedAt = 0.22;
  const double period = kSampleRate / frequency;
  const size_t whole = static_cast<size_t>(period);
  const double fraction = period - whole;
  const auto smoothed = [&](size_t i) { return 0.15 * out[i - 1] + 0.7 * out[i] + 0.15 * out[i + 1]; };
  for (size_t i = 0; i < out.size(); ++i) {
    // The two samples beyond the first period are needed because the other branch reads back as
    // far as i - whole - 2, which must not fall below 0.
    if (i < whole + 2) {
      // 0.78 for 22% of the period and -0.22 for the rest average about zero. The smoothing
      // weights add up to 1, so a constant offset would never die away.
      out[i] = (std::fmod(i / period, 1) < kPluckedAt) - kPluckedAt;
    } else {
      // Keeps the note in tune when the period is no whole number: for 100.25 samples, it takes a
      // quarter of the way from 100 samples back to 101.
      out[i] = std::lerp(smoothed(i - whole), smoothed(i - whole - 1), fraction);
    }
  }
}

// A state-variable filter, which stays stable while its cutoff moves.
void LowPass(const Slide& cutoff, double resonance, Samples& samples) {
  double bandState = 0, lowState = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double gain = std::tan(kTau / 2 * cutoff.At(static_cast<double>(i) / kSampleRate) / kSampleRate);
    const double band = (bandState + gain * (samples[i] - lowState)) / (1 + gain * (gain + 1 / resonance));
    const double low = lowState + gain * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    samples[i] = low;
  }
}

void HighPass(double cutoff, Samples& samples) {
  OnePole first(cutoff), second(cutoff);
  for (float& sample : samples) sample = second.High(first.High(sample));
}

double LengthOf(const Layer& layer, double duration) {
  const double held = duration + std::max<double>(layer.release, kShortestRelease);
  if (layer.decay <= 0) return held;
  const double rung = layer.attack + layer.decay * kDecaysToSilence;
  return layer.release > 0 ? std::min(held, rung) : rung;
}

void Shape(const Layer& layer, double length, Samples& samples) {
  const double release = std::max<double>(layer.release, kShortestRelease);
  for (size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double decayed = layer.decay > 0 ? std::exp(-std::max(time - layer.attack, 0.0) / layer.decay) : 1;
    // The last factor counts back from `length`, so that the fade ends with the buffer, even where
    // LengthOf cut a decay short.
    samples[i] *= layer.level * Smooth(time / layer.attack) * decayed * Smooth((length - time) / release);
  }
}

Samples PlayLayer(const Layer& layer, int pitch, double duration) {
  // Pitch 69 is 440 Hz, so 60 gives 440 * 2^(-9/12), about 261.6 Hz. A fixed `hertz` overrides
  // `ratio` too.
  const double frequency = layer.hertz > 0 ? layer.hertz : layer.ratio * 440 * std::exp2((pitch - 69) / 12.0);
  const double length = LengthOf(layer, duration);
  Samples samples(SamplesIn(length));
  if (layer.wave == Wave::Noise) {
    Engine::RandomSource random(pitch);
    std::ranges::generate(samples, [&] { return WhiteNoise(random); });
  } else if (layer.wave == Wave::String) {
    // The cap keeps the period above two samples, without which Pluck would read samples that it
    // has not made yet.
    Pluck(std::min(frequency, kHighestPartial), samples);
  } else {
    Oscillate(layer, frequency, samples);
  }
  if (layer.lowPass.from > 0) LowPass(layer.lowPass, layer.resonance, samples);
  if (layer.highPass > 0) HighPass(layer.highPass, samples);
  Shape(layer, length, samples);
  return samples;
}

}  // namespace

void Slide::Read(const Engine::DataNode& node) {
  std::array<float, 3> numbers{0, 0, 1};
  if (node.isNumber()) {
    numbers[0] = numbers[1] = node.AsFloat();
  } else {
    node.ReadNumbers(numbers);
  }
  // At divides by `time`, so zero must not get through.
  if (numbers[2] <= 0) node.Fail("a slide takes more than no time");
  *this = {numbers[0], numbers[1], numbers[2]};
}

void Layer::Describe(Engine::Fields<Layer>& fields) {
  fields.Add("wave", &Layer::wave).Add("level", &Layer::level);
  fields.Add("ratio", &Layer::ratio).Add("hertz", &Layer::hertz).Add("bend", &Layer::bend);
  fields.Add("vibrato", &Layer::vibrato).Add("vibratoRate", &Layer::vibratoRate);
  fields.Add("fm", &Layer::fm).Add("fmRatio", &Layer::fmRatio);
  fields.Add("attack", &Layer::attack).Add("decay", &Layer::decay).Add("release", &Layer::release);
  fields.Add("lowPass", &Layer::lowPass).Add("resonance", &Layer::resonance).Add("highPass", &Layer::highPass);
}

Samples PlayNote(const Instrument& instrument, int pitch, double duration) {
  Samples note;
  for (const Layer& layer : instrument) {
    const Samples samples = PlayLayer(layer, pitch, duration);
    // Layers differ in length: the note only ever grows, and what is added starts as zeros.
    note.resize(std::max(note.size(), samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) note[i] += samples[i];
  }
  return note;
}

}  // namespace Synth
