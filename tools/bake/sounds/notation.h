#pragma once

#include <vector>

#include "engine/core/data_node.h"

// A line of music is a text, or a list of texts, of words that last one step each:
//   C5 F#4 Bb3   a note             .        a rest          -     holds the last notes on
//   x            a drum's hit       1 to 9   that tone of the chord in force
//   C5+E5        both at once       C5,D5    one after the other, within the step
//   C5! C5?      accented, soft     |        a bar line, which is checked; so is the end of each text
namespace Synth {

struct Note {
  double start = 0, duration = 1;  // steps
  int pitch = 60;
  int chordTone = 0;  // from 1; 0 when the pitch holds
  float strength = 1;
};

struct Line {
  std::vector<Note> notes;
  int steps = 0;
};

// With `stepsPerBar` 0, bars may have any length.
Line ReadLine(const Engine::DataNode& node, int stepsPerBar);

std::vector<std::string_view> Words(std::string_view text);

}  // namespace Synth
