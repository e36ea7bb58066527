#pragma once

#include <optional>

#include "engine/core/callback.h"
#include "game/core/track/track_info.h"
#include "game/core/track/track_library.h"
#include "game/core/track/track_piece.h"
#include "game/core/track/track_window.h"
#include "game/core/track/world_roulette.h"

class BackgroundControl;
class SignDoor;

// Lays the endless track of one run, world by world and piece by piece, just ahead of the runner. Positions are local
// to its object. The track advances towards -X and +Z, so the runner's x only falls.
class TrackBuilder : public Engine::Behaviour {
 public:
  // Answers at the end of the frame, when the door and the first piece stand; or at once with no door, when there is
  // nothing to build a track from.
  void Init(Engine::Ref<BackgroundControl> background, Engine::Callback<Engine::Ref<SignDoor>> onInit);

  // `dist` is the runner's x, rounded. Only a new lowest one does any work.
  void CheckVisible(int dist);

  void BuildFromCheckPoint(const MapObjectInfo& info) { window_.BuildFromCheckPoint(info); }

  // These three are of the world that is being laid: the next one, by the time a jump sign can be seen.
  const Engine::Vector3& worldStartPos() const { return worldStartPos_; }
  const Engine::Vector3& worldStartRot() const { return worldStartRot_; }
  const MapObjectInfo& firstSignInfo() const { return firstSignInfo_; }

  const std::vector<TrackInfo>& pieces() const { return trackInfos; }
  const TrackWindow& window() const { return window_; }

 private:
  void Update() override;

  std::vector<TrackInfo> PickPieces();
  void BeginWorld();
  void PrefetchTracks(std::function<void()> onPrefetch) { StartRoutine(DoPrefetchTracks(std::move(onPrefetch))); }
  Engine::Routine DoPrefetchTracks(std::function<void()> onPrefetch);
  void LoadNextWorld();
  Engine::Ref<SignDoor> CreateDoor(int directionIndex);

  bool HasNextTrack() const { return trackInfoIndex + 1 < trackInfos.size(); }
  void LoadNextTrack();
  void ParseTrack(bool checkOverlap);
  bool IsLeftOut(const MapObjectInfo& info) const;

  void BuildVisible(int dist);
  bool SpawnUpTo(int limit);
  void SpawnCoin(const MapObjectInfo& info);
  void SpawnItem(MapObjectInfo info);

  Engine::Ref<BackgroundControl> background;
  int visibleForward = 0, visibleBack = 0, worldLength = 0, worldOffset = 0;  // copied from GameSettings
  TrackLibrary library;
  std::vector<std::string> unreadPieces;  // that a later world may draw
  TrackWindow window_;

  WorldRoulette world;
  int level = 1;
  bool waitNextWorld = false;
  std::vector<TrackInfo> trackInfos;  // the world's pieces
  size_t trackInfoIndex = 0;
  Engine::Vector3 worldStartPos_, worldStartRot_;
  MapObjectInfo firstSignInfo_;

  TrackPiece piece;  // the one parsed last
  size_t objectInfoIndex = 0;
  int usedTrackCount = 0;
  int lastLength = 0;  // cells laid so far, gaps included

  int lastCheckDist = 0;
  float lastCoinDistance = 0;
};
