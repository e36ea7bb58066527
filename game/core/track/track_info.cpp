/*
 * Turns the text of the track index into entries sorted by group. The text is cut at "@" into
 * groups, at "|" into entries and at "," into fields. The TrackInfo constructor throws on a bad
 * field and ParseEntry catches that and logs it, so one bad entry costs only itself. The
 * tutorial's single entry goes through the same check.
 */
#include "game/core/track/track_info.h"

#include <algorithm>

#include "engine/core/data_node.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "game/core/constants.h"

using namespace Engine;

namespace {

// A piece adds its length less one to a world, so shorter ones could never fill it.
constexpr int kShortestPiece = 2;
constexpr int kLongestPiece = 10'000;

// An id becomes part of a path, both among the shipped files and in the player's data folder.
bool IsPlainFileName(std::string_view id) {
  // Unsigned, because the bytes of non-ASCII letters would be negative in a signed char and pass
  // for control characters.
  const auto isUnsafe = [](unsigned char letter) {
    return letter < ' ' || letter == '/' || letter == '\\' || letter == ':';
  };
  // "." and ".." hold no forbidden letter but name folders, so they need tests of their own.
  return !id.empty() && id != "." && id != ".." && std::ranges::none_of(id, isUnsafe);
}

int ReadNumber(std::string_view field, std::string_view meaning, int least, int most) {
  const std::optional<int> number = ParseInt(field);
  if (!number || *number < least || *number > most) {
    throw DataError(Format("the {0} \"{1}\" is not a number from {2} to {3}", meaning, field, least, most));
  }
  return *number;
}

std::optional<TrackInfo> ParseEntry(int level, std::string_view entry, std::string_view place) {
  try {
    return TrackInfo(level, Split(entry, ","));
  } catch (const DataError& error) {
    Log::Error("{0}: {1}", place, error.what());
    return std::nullopt;
  }
}

void ParseGroup(std::string_view chunk, std::string_view place, TrackIndex& index) {
  const std::vector<std::string_view> fields = Split(chunk, "|");
  // Only the part before the colon counts: "2:easy" gives group 2. Without a number the whole
  // group is dropped.
  const std::optional<int> level = ParseInt(Split(fields[0], ":")[0]);
  if (!level) return Log::Error("{0}: \"{1}\" does not begin with a group number", place, fields[0]);

  // Field 0 is the header, so `i` is also the entry's number in the log. Records that repeat a
  // group number add to the same list.
  for (size_t i = 1; i < fields.size(); ++i) {
    if (auto info = ParseEntry(*level, fields[i], Format("{0}, entry {1}", place, i))) index[*level].push_back(*info);
  }
}

}  // namespace

TrackInfo::TrackInfo(int level, std::span<const std::string_view> fields) : level(level) {
  if (fields.size() < 3) throw DataError("an entry needs an id, a direction and a length");
  if (!IsPlainFileName(fields[0])) throw DataError(Format("the id \"{0}\" is not a plain file name", fields[0]));
  id = fields[0];
  // The builder uses this as an index into its four door placements.
  startDirectionIndex = ReadNumber(fields[1], "direction", 0, 3);
  length = ReadNumber(fields[2], "length", kShortestPiece, kLongestPiece);
  if (fields.size() > 3) name = fields[3];
}

TrackIndex ParseTrackIndex(std::string_view text) {
  TrackIndex index;
  const std::vector<std::string_view> chunks = Split(text, "@");
  // Whatever stands before the first "@" is ignored.
  for (size_t i = 1; i < chunks.size(); ++i) {
    ParseGroup(chunks[i], Format("{0}, group record {1}", Constants::TRACK_INFO_FILEPATH, i), index);
  }
  return index;
}

std::optional<TrackInfo> ParseTutorialInfo(std::string_view text) {
  return text.empty() ? std::nullopt : ParseEntry(0, text, Constants::TUTORIAL_INFO_FILEPATH);
}
