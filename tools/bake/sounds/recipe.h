#pragma once

#include "tools/bake/sounds/instrument.h"
#include "tools/bake/sounds/notation.h"

namespace Synth {

struct Track {
  std::string name;
  Instrument instrument;
  float level = 1;
  float pan = 0;               // -1 left to 1 right
  float echo = 0, reverb = 0;  // how much of it each gets
  int transpose = 0;           // semitones
  std::vector<Note> notes;     // every one with its pitch
};

// All that one file says. An effect gives its length, and each track its notes; it comes out in mono. A piece of music
// has a form of sections instead, which give the tracks their notes; it comes out as a stereo loop.
struct Recipe {
  // Throws DataError.
  static Recipe Read(const Engine::DataNode& node, const Engine::DataNode& instruments);

  double SecondsAt(double steps) const;

  bool isMusic = false;
  float loudness = 0;  // of the loudest tenth of a second, in decibels below full scale
  double step = 0;     // seconds
  double swing = 0;    // the part of a step by which every second one comes late
  int stepsPerBar = 0;
  double length = 0;  // seconds, of the loop or of each take
  int takes = 1;      // of more than one, each is a bar
  double echoSteps = 3;
  std::vector<Track> tracks;
};

}  // namespace Synth
