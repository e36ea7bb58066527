/*
 * Turns written music into notes timed in steps. ReadLine hands each text of its node to one
 * LineReader, which cuts it into bars, words, shares at the commas and names at the plus signs.
 * The step count and the index of the notes now sounding carry over from bar to bar and text to
 * text, so a hold may open the next one.
 */
#include "tools/bake/sounds/notation.h"

#include "engine/core/format.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"

using namespace Engine;

namespace Synth {
namespace {

bool TakeSuffix(std::string_view& word, char suffix) {
  if (!word.ends_with(suffix)) return false;
  word.remove_suffix(1);
  return true;
}

std::optional<int> ParsePitch(std::string_view name) {
  // The index of a letter in this string is its semitones above C, so F#4 gives (4 + 1) * 12 + 5 +
  // 1 = 66. An empty name would be found at 0, hence the check of the size.
  const size_t letter = std::string_view("C D EF G A B").find(name.substr(0, 1));
  if (name.size() < 2 || letter == name.npos) return std::nullopt;
  const int accidental = (name[1] == '#') - (name[1] == 'b');
  const std::optional<int> octave = ParseInt(name.substr(accidental ? 2 : 1));
  if (!octave || *octave < 0 || *octave > 8) return std::nullopt;
  return (*octave + 1) * 12 + static_cast<int>(letter) + accidental;
}

class LineReader {
 public:
  explicit LineReader(int stepsPerBar) : stepsPerBar_(stepsPerBar) {}

  void Read(const DataNode& text) {
    for (const std::string_view bar : Split(text.AsText(), "|")) {
      const std::vector<std::string_view> words = Words(bar);
      if (stepsPerBar_ > 0 && std::ssize(words) != stepsPerBar_) {
        text.Fail(Format("the bar \"{0}\" has {1} steps, not {2}", Trim(bar), words.size(), stepsPerBar_));
      }
      for (const std::string_view word : words) ReadStep(word, text);
    }
  }

  Line line;

 private:
  void ReadStep(std::string_view word, const DataNode& text) {
    const std::vector<std::string_view> shares = Split(word, ",");
    const double duration = 1.0 / shares.size();
    // In the fourth step, "C5,D5" starts its notes at 3 and 3.5, each 0.5 long.
    for (size_t i = 0; i < shares.size(); ++i) ReadShare(shares[i], {line.steps + i * duration, duration}, text);
    ++line.steps;
  }

  void ReadShare(std::string_view word, Note note, const DataNode& text) {
    if (word == "-") {
      // Lengthens every note of the last share that was not a hold. After a rest there are none.
      for (size_t i = firstSounding_; i < line.notes.size(); ++i) line.notes[i].duration += note.duration;
      return;
    }
    firstSounding_ = line.notes.size();
    if (word == ".") return;
    if (TakeSuffix(word, '!')) note.strength = 1.35f;
    if (TakeSuffix(word, '?')) note.strength = 0.55f;
    for (const std::string_view name : Split(word, "+")) line.notes.push_back(Named(name, note, text));
  }

  static Note Named(std::string_view name, Note note, const DataNode& text) {
    // An "x" keeps the default pitch; a chord tone gets its pitch later, in AddPart. An empty
    // `tone` compares as less than 0.
    if (const auto pitch = ParsePitch(name)) {
      note.pitch = *pitch;
    } else if (const auto tone = ParseInt(name); tone > 0) {
      note.chordTone = *tone;
    } else if (name != "x") {
      text.Fail(Format("\"{0}\" is not a note", name));
    }
    return note;
  }

  const int stepsPerBar_;
  size_t firstSounding_ = 0;
};

}  // namespace

Line ReadLine(const DataNode& node, int stepsPerBar) {
  LineReader reader(stepsPerBar);
  for (const DataNode& text : node.isList() ? node.items() : std::vector{node}) reader.Read(text);
  // AddPart takes a remainder by the step count, so it must not be 0.
  if (reader.line.steps == 0) node.Fail("the line is empty");
  return reader.line;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words = Split(text, " ");
  std::erase(words, "");
  return words;
}

}  // namespace Synth
