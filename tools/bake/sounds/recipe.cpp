/*
 * Builds a Recipe from its data node, as a piece of music when there is a "form" and as an effect
 * otherwise. Recipe::Read first fills in the timing and the tracks without notes, because
 * ReadMusic and ReadEffect then go through those tracks to add the notes. For music, each section
 * of the form becomes one chord per step, against which the part of each track is repeated and its
 * chord tones turned into pitches.
 */
#include "tools/bake/sounds/recipe.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/text.h"

using namespace Engine;

namespace Synth {
namespace {

using Chord = std::vector<Note>;

template <class T>
void ReadIfGiven(T& value, const DataNode& node, std::string_view key) {
  // Without the key, `value` keeps the default it came with.
  if (const auto given = node.Find(key)) ReadValue(value, *given);
}

double ReadPositive(const DataNode& node) {
  if (node.AsDouble() <= 0) node.Fail("expected more than 0");
  return node.AsDouble();
}

// The entry of `table` that a text names.
DataNode LookUp(const DataNode& table, std::string_view name, const DataNode& asker) {
  const std::optional<DataNode> found = table.Find(name);
  if (!found) asker.Fail(Format("there is no \"{0}\" in {1}", name, table.place()));
  return *found;
}

Track ReadTrack(const DataNode& node, const DataNode& instruments) {
  node.AllowOnly({"instrument", "level", "pan", "echo", "reverb", "transpose", "notes"});
  Track track{node.key()};
  // An instrument may be written out as a list or named by a text. Without one the track's own
  // node stands in, which leads to the entry under the track's key: a track "bass" plays the
  // instrument "bass".
  const DataNode instrument = node.Find("instrument").value_or(node);
  if (instrument.isList()) {
    ReadValue(track.instrument, instrument);
  } else {
    ReadValue(track.instrument, LookUp(instruments, instrument.isText() ? instrument.AsText() : node.key(), node));
  }
  ReadIfGiven(track.level, node, "level");
  ReadIfGiven(track.pan, node, "pan");
  ReadIfGiven(track.echo, node, "echo");
  ReadIfGiven(track.reverb, node, "reverb");
  ReadIfGiven(track.transpose, node, "transpose");
  return track;
}

// The chord in force at each step of "C | F G", where the chords of a bar share it equally.
std::vector<Chord> ReadHarmony(const DataNode& node, const DataNode& chords, int stepsPerBar) {
  std::vector<Chord> harmony;
  for (const std::string_view bar : Split(node.AsText(), "|")) {
    const std::vector<std::string_view> names = Words(bar);
    if (names.empty()) node.Fail("a bar has no chord");
    for (int step = 0; step < stepsPerBar; ++step) {
      // With 8 steps to a bar, "F G" gives steps 0 to 3 to F and 4 to 7 to G. Three chords get 3,
      // 3 and 2 steps, as the division rounds down. The notes of a chord count as its tones in the
      // order they are written.
      harmony.push_back(ReadLine(LookUp(chords, names[step * names.size() / stepsPerBar], node), 0).notes);
    }
  }
  return harmony;
}

// Repeats the line for as long as the harmony lasts.
void AddPart(Track& track, const DataNode& part, const std::vector<Chord>& harmony, int firstStep, int stepsPerBar) {
  const Line line = ReadLine(part, stepsPerBar);
  // Keeps the chord index below in range: every repeat ends within the harmony. A line of 8 steps
  // under a harmony of 16 is added at offsets 0 and 8.
  if (harmony.size() % line.steps != 0) part.Fail("the line does not fill its section evenly");
  for (int offset = 0; offset < std::ssize(harmony); offset += line.steps) {
    for (Note note : line.notes) {
      // Must come before `start` is moved to its place in the piece, as the harmony counts from
      // the start of the section. A note at 3.5 takes the chord of step 3, and keeps it even when
      // held into the next chord.
      const Chord& chord = harmony[offset + static_cast<int>(note.start)];
      if (note.chordTone > std::ssize(chord)) part.Fail(Format("a chord has no tone {0}", note.chordTone));
      if (note.chordTone > 0) note.pitch = chord[note.chordTone - 1].pitch;
      note.start += firstStep + offset;
      track.notes.push_back(note);
    }
  }
}

// What a section says under the key, or else the section that it is "like".
std::optional<DataNode> FindInSection(const DataNode& sections, DataNode section, std::string_view key) {
  // A chain without a loop visits each section at most once, so as many hops as there are sections
  // are enough. With two sections that are like each other, a key in neither fails after two hops.
  for (size_t hops = sections.members().size(); hops > 0; --hops) {
    if (const auto own = section.Find(key)) return own;
    const auto like = section.Find("like");
    if (!like) return std::nullopt;
    section = LookUp(sections, like->AsText(), *like);
  }
  section.Fail("the section is like itself");
}

void CheckTrackNames(const DataNode& section, const DataNode& tracks) {
  for (const DataNode& part : section.members()) {
    // Parts are looked up by the names of the tracks, so a misspelt one would otherwise be passed
    // over in silence.
    if (part.key() != "like" && part.key() != "chords") LookUp(tracks, part.key(), part);
  }
}

void ReadMusic(Recipe& recipe, const DataNode& node) {
  node.AllowOnly({"loudness", "step", "swing", "stepsPerBar", "echoSteps", "tracks", "chords", "sections", "form"});
  recipe.stepsPerBar = node["stepsPerBar"].AsInteger(1, 64);
  const DataNode sections = node["sections"];
  int steps = 0;
  for (const DataNode& name : node["form"].items()) {
    const DataNode section = LookUp(sections, name.AsText(), name);
    CheckTrackNames(section, node["tracks"]);
    const std::optional<DataNode> chords = FindInSection(sections, section, "chords");
    if (!chords) section.Fail("the section has no chords");
    const std::vector<Chord> harmony = ReadHarmony(*chords, node["chords"], recipe.stepsPerBar);
    for (Track& track : recipe.tracks) {
      const std::optional<DataNode> part = FindInSection(sections, section, track.name);
      // A part that is null leaves the track silent here, even if the section that this one is
      // like has notes for it.
      if (part && !part->isNull()) AddPart(track, *part, harmony, steps, recipe.stepsPerBar);
    }
    steps += harmony.size();
  }
  recipe.length = recipe.SecondsAt(steps);
}

void ReadEffect(Recipe& recipe, const DataNode& node) {
  node.AllowOnly({"loudness", "step", "length", "stepsPerTake", "echoSteps", "tracks"});
  recipe.length = ReadPositive(node["length"]);
  ReadIfGiven(recipe.stepsPerBar, node, "stepsPerTake");
  for (Track& track : recipe.tracks) {
    const DataNode notes = node["tracks"][track.name]["notes"];
    const Line line = ReadLine(notes, recipe.stepsPerBar);
    if (std::ranges::any_of(line.notes, &Note::chordTone)) notes.Fail("an effect has no chords");
    track.notes = line.notes;
    // ReadLine has checked the bars, so this divides evenly: with 4 steps per take, a line of 8
    // makes 2 takes. The track with the most bars decides.
    if (recipe.stepsPerBar > 0) recipe.takes = std::max(recipe.takes, line.steps / recipe.stepsPerBar);
  }
}

}  // namespace

Recipe Recipe::Read(const DataNode& node, const DataNode& instruments) {
  Recipe recipe{.isMusic = node.Find("form").has_value(),
                .loudness = node["loudness"].AsFloat(),
                .step = ReadPositive(node["step"])};
  ReadIfGiven(recipe.swing, node, "swing");
  if (const auto echoSteps = node.Find("echoSteps")) recipe.echoSteps = ReadPositive(*echoSteps);
  for (const DataNode& track : node["tracks"].members()) recipe.tracks.push_back(ReadTrack(track, instruments));
  (recipe.isMusic ? ReadMusic : ReadEffect)(recipe, node);
  return recipe;
}

double Recipe::SecondsAt(double steps) const {
  // Rises from 0 on even steps to 1 on odd ones and falls back, so notes within a step shift in
  // proportion. With a step of 0.1 s and a swing of 0.3, step 1 comes at 0.13 s, step 1.5 at 0.165
  // s and step 2 at 0.2 s.
  const double offBeat = 1 - std::abs(std::fmod(steps, 2) - 1);
  return (steps + swing * offBeat) * step;
}

}  // namespace Synth
