// The track index, and the copies of the track files in the data folder.
#include <map>

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "framework/foundation/text/convert_util.h"
#include "framework/state/files/streaming_asset_util.h"
#include "framework/state/store/encrypted_prefs.h"
#include "game/core/constants.h"
#include "game/core/data/game_data.h"
#include "game/core/game_settings.h"
#include "game/core/track/track_library.h"

using namespace Orvane;
using Engine::Files;

namespace {

constexpr char kBuildKey[] = "_BUILD";

// The copies that the game made itself, by path in the data folder, with the digest of what was copied. The data
// folder may be one that the player also keeps other files in, so a file is removed only while it is such a copy.
constexpr char kCopiesKey[] = "_TRACK_COPIES";
using Copies = std::map<std::string, std::string>;

Copies LoadCopies() {
  Copies copies;
  const std::string text = EncryptedPrefs::GetString(kCopiesKey);
  for (std::string_view line : Engine::Split(text, "\n")) {
    const size_t space = line.find(' ');
    if (space != line.npos) copies.emplace(line.substr(space + 1), line.substr(0, space));
  }
  return copies;
}

void SaveCopies(const Copies& copies) {
  std::string text;
  for (const auto& [path, digest] : copies) text += digest + " " + path + "\n";
  EncryptedPrefs::SetString(kCopiesKey, text);
}

std::optional<std::string> ReadCopy(const std::string& path) {
  return Files::Read(Files::Join(Files::dataFolder(), path));
}

std::optional<std::string> ReadShipped(const std::string& path) {
  return Files::Read(Files::Join(Files::shippedFolder(), path));
}

// The files that this build ships for the track: the fixed three and one per piece of its own index.
std::vector<std::string> ShippedTrackFiles() {
  std::vector<std::string> files = {Constants::TUTORIAL_INFO_FILEPATH, Constants::TUTORIAL_TRACK_FILEPATH,
                                    Constants::TRACK_INFO_FILEPATH};
  for (const auto& [group, infos] : ParseTrackIndex(ReadShipped(Constants::TRACK_INFO_FILEPATH).value_or(""))) {
    for (const TrackInfo& info : infos) files.push_back(Engine::Format("{0}/{1}", Constants::TRACK_ROOTPATH, info.id));
  }
  return files;
}

// A shipped file whose place in the data folder is free becomes the game's copy on its first read, with the shipped
// content, or empty when it is not shipped. A file already in that place is the player's, unless the folder has held
// the game's copies since before they were recorded.
void ClaimFreePlaces(Copies& copies, bool unrecorded) {
  for (const std::string& path : ShippedTrackFiles()) {
    if (copies.contains(path)) continue;
    if (std::optional<std::string> present = ReadCopy(path)) {
      if (unrecorded) copies[path] = ConvertUtil::MD5(*present);
    } else {
      copies[path] = ConvertUtil::MD5(ReadShipped(path).value_or(""));
    }
  }
}

}  // namespace

void GameData::InitTracks() {
  if (EncryptedPrefs::HasKey(kBuildKey) && !EncryptedPrefs::HasKey(kCopiesKey)) {
    Copies copies;
    ClaimFreePlaces(copies, true);
    SaveCopies(copies);
  }
  const int build = GameSettings::instance().buildNumber;
  if (build == 0 || build != EncryptedPrefs::GetInt(kBuildKey)) {
    EncryptedPrefs::SetInt(kBuildKey, build);
    ClearCache();
  }
  Copies copies = LoadCopies();
  ClaimFreePlaces(copies, false);
  SaveCopies(copies);
  tracks = ParseTrackIndex(ReadTrackFile(Constants::TRACK_INFO_FILEPATH).value_or(""));
  tutorialInfo = ParseTutorialInfo(ReadTrackFile(Constants::TUTORIAL_INFO_FILEPATH).value_or(""));
}

// A file of the player's in a place that the game never claimed is no track data: the shipped file stands in for it.
std::optional<std::string> GameData::ReadTrackFile(const std::string& path) {
  if (!LoadCopies().contains(path)) return ReadShipped(path);
  return StreamingAssetUtil::ReadText(path);
}

void GameData::ClearCache() {
  Copies copies = LoadCopies();
  for (auto copy = copies.begin(); copy != copies.end(); copy = copies.erase(copy)) {
    const std::optional<std::string> present = ReadCopy(copy->first);
    if (present && ConvertUtil::MD5(*present) == copy->second) StreamingAssetUtil::RemoveFile(copy->first);
  }
  SaveCopies(copies);
  TrackLibrary::ForgetAll();
}

const std::vector<TrackInfo>& GameData::GetTracks(int group) const {
  static const std::vector<TrackInfo> kNone;
  const auto found = tracks.find(group);
  return found == tracks.end() ? kNone : found->second;
}
