#pragma once

#include "engine/core/fields.h"
#include "tools/bake/sounds/samples.h"

namespace Synth {

enum class Wave { Sine, Triangle, Square, Saw, String, Noise };

// A value that starts at `from` and settles on `to`, about two thirds of the way every `time` seconds.
// In data: [from, to, time], or one number that stays.
struct Slide {
  void Read(const Engine::DataNode& node);
  double At(double seconds) const { return from == to ? to : to + (from - to) * std::exp(-seconds / time); }

  float from = 0, to = 0, time = 1;
};

// One oscillator with its envelope and filters. Times are in seconds.
struct Layer {
  static void Describe(Engine::Fields<Layer>& fields);

  Wave wave = Wave::Sine;
  float level = 1;
  float ratio = 1;                        // to the note's frequency
  float hertz = 0;                        // in place of the note's frequency
  Slide bend;                             // semitones
  float vibrato = 0, vibratoRate = 5.5f;  // semitones, hertz

  Slide fm;  // radians by which a sine at `fmRatio` pushes the phase
  float fmRatio = 1;

  float attack = 0.002f;
  float decay = 0;    // falls to about a third in this time; 0 to sustain
  float release = 0;  // after the note's end; 0 to ring on regardless

  Slide lowPass;  // hertz; 0 for none
  float resonance = 0.7f;
  float highPass = 0;
};

using Instrument = std::vector<Layer>;

// One note from its onset to silence. `pitch` counts semitones, with middle C at 60.
Samples PlayNote(const Instrument& instrument, int pitch, double duration);

}  // namespace Synth
