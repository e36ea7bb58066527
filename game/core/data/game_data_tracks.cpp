// The track index, and the copies of the track files in the data folder.
#include "framework/state/files/streaming_asset_util.h"
#include "framework/state/store/encrypted_prefs.h"
#include "game/core/constants.h"
#include "game/core/data/game_data.h"
#include "game/core/game_settings.h"

using namespace Orvane;

void GameData::InitTracks() {
  constexpr char kBuildKey[] = "_BUILD";
  const int build = GameSettings::instance().buildNumber;
  if (build == 0 || build != EncryptedPrefs::GetInt(kBuildKey)) {
    EncryptedPrefs::SetInt(kBuildKey, build);
    ClearCache();
  }
  tracks = ParseTrackIndex(StreamingAssetUtil::ReadText(Constants::TRACK_INFO_FILEPATH).value_or(""));
  tutorialInfo = ParseTutorialInfo(StreamingAssetUtil::ReadText(Constants::TUTORIAL_INFO_FILEPATH).value_or(""));
}

void GameData::ClearCache() {
  StreamingAssetUtil::RemoveFile(Constants::TUTORIAL_INFO_FILEPATH);
  StreamingAssetUtil::RemoveFile(Constants::TUTORIAL_TRACK_FILEPATH);
  StreamingAssetUtil::RemoveFile(Constants::TRACK_INFO_FILEPATH);
  StreamingAssetUtil::RemoveFiles(Constants::TRACK_ROOTPATH);
}

const std::vector<TrackInfo>& GameData::GetTracks(int group) const {
  static const std::vector<TrackInfo> kNone;
  const auto found = tracks.find(group);
  return found == tracks.end() ? kNone : found->second;
}
