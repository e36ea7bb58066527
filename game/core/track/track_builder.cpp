#include "game/core/track/track_builder.h"

#include "engine/core/log.h"
#include "game/core/data/game_data.h"
#include "game/core/effects/background_control.h"
#include "game/core/game.h"
#include "game/core/objects/item_coin.h"
#include "game/core/objects/item_speed.h"
#include "game/core/runner/character_control.h"
#include "game/core/signs/sign_door.h"
#include "game/core/track/game_util.h"
#include "game/core/track/track_info_picker.h"

using namespace Engine;

namespace {

constexpr int kUnknownLength = 99999;  // puts a backdrop's seam out of sight until its world has been picked

struct DoorPlacement {
  std::string_view name;
  float yaw;
  Vector3 road;
};

// By the direction in which the track starts.
const DoorPlacement kDoors[] = {
    {"P_Sign_DoorR", -90, {-1, 0, 0}},
    {"P_Sign_DoorR", 0, {0, 0, 1}},
    {"P_Sign_DoorL", 0, {-1, 0, 0}},
    {"P_Sign_DoorL", 90, {0, 0, 1}},
};

}  // namespace

void TrackBuilder::Init(Ref<BackgroundControl> newBackground, Callback<Ref<SignDoor>> onInit) {
  const GameSettings& settings = GameSettings::instance();
  background = newBackground;
  visibleForward = settings.visibleForward;
  visibleBack = settings.visibleBack;
  worldLength = settings.worldLength;
  worldOffset = settings.worldOffset;

  trackInfos = PickPieces();
  if (trackInfos.empty()) {
    Log::Error("There is no usable track piece: check the files \"{0}\" and \"{1}/\".", Constants::TRACK_INFO_FILEPATH,
               Constants::TRACK_ROOTPATH);
    return onInit(nullptr);
  }
  for (int group = 1; group <= 3; ++group) {
    for (const TrackInfo& info : GameData::instance().GetTracks(group)) unreadPieces.push_back(info.id);
  }
  window_.CreatePools(transform());
  const Ref<SignDoor> door = CreateDoor(trackInfos[0].startDirectionIndex);
  BeginWorld();
  background->Add(world.currId(), kUnknownLength);
  PrefetchTracks([this, door, onInit] {
    BuildVisible(0);
    onInit(door);
  });
}

// Reading a piece takes a good part of a frame, and a world draws a dozen: the pieces that a later world may draw are
// read one a frame in the meantime, so that the frame that lays out a world only places them.
void TrackBuilder::Update() {
  if (unreadPieces.empty()) return;
  library.IsUsable(unreadPieces.back());
  unreadPieces.pop_back();
}

// Picking also reads the pieces, to pass over those that cannot be used.
std::vector<TrackInfo> TrackBuilder::PickPieces() {
  const auto isUsable = [this](const TrackInfo& info) { return library.IsUsable(info.id); };
  std::vector<TrackInfo> infos = TrackInfoPicker::GetTrackInfos(level, worldLength, isUsable);
  if (level > 1 || Game::mode != GameMode::Tutorial || infos.empty()) return infos;

  for (const TrackInfo& tutorial : TrackInfoPicker::GetTutorialTrackInfos()) {
    if (isUsable(tutorial)) infos.insert(infos.begin(), tutorial);
  }
  return infos;
}

void TrackBuilder::BeginWorld() {
  waitNextWorld = true;
  trackInfoIndex = 0;
  worldStartPos_ = GameUtil::PointAtLength(lastLength);
  worldStartRot_ = {0, 90 * trackInfos[0].startDirectionIndex, 0};
}

Routine TrackBuilder::DoPrefetchTracks(std::function<void()> onPrefetch) {
  int trackLength = 0;
  for (const TrackInfo& info : trackInfos) trackLength += info.length;
  co_yield WaitForEndOfFrame();

  background->SetLastWorldLength(lastLength + trackLength + worldOffset / 2);
  background->Add(world.nextId(), kUnknownLength);
  ParseTrack(false);
  waitNextWorld = false;
  onPrefetch();
}

void TrackBuilder::LoadNextWorld() {
  // No continue leads further back than the start of the world that the runner is in.
  window_.ForgetBehind(worldStartPos_.x + visibleBack);

  ++level;
  world.Next();
  trackInfos = PickPieces();
  lastLength += worldOffset;
  BeginWorld();
  PrefetchTracks([this] {
    BuildVisible(Game::character ? RoundToInt(Game::character->transform().localPosition().x) : lastCheckDist);
  });
}

Ref<SignDoor> TrackBuilder::CreateDoor(int directionIndex) {
  const auto& [name, yaw, road] = kDoors[directionIndex];
  const Ref<MapObjectBase> door =
      window_.CreateMapObject({MapObjectType::None, MapObjectInfo::GetCommonTemplateName(name), {}, {0, yaw, 0}});
  window_.CreateMapObject(
      {MapObjectType::Road, MapObjectInfo::GetTemplateName(world.currId(), "!4:1"), road, {}, "TLF"});
  return door.As<SignDoor>();
}

void TrackBuilder::LoadNextTrack() {
  ++trackInfoIndex;
  ParseTrack(true);
}

void TrackBuilder::ParseTrack(bool checkOverlap) {
  const TrackInfo& info = trackInfos[trackInfoIndex];
  const Vector3 offset = GameUtil::PointAtLength(lastLength);
  ++usedTrackCount;
  lastLength += info.length;
  if (Game::mode == GameMode::Tutorial) GameData::instance().SetTutorialFlag(2);

  const TrackPiece previous = std::exchange(piece, {library.Place(info.id, world.currId(), offset), world.currId()});
  objectInfoIndex = 0;
  std::erase_if(piece.objectInfos, [this](const MapObjectInfo& record) { return IsLeftOut(record); });
  if (trackInfoIndex == 0) piece.AddOriginRoad(offset);
  if (checkOverlap) piece.JoinTo(previous);
  if (!HasNextTrack()) piece.AddWorldEnd();

  // The window may reach later pieces before the runner has arrived to take its first checkpoint.
  if (trackInfoIndex == 0) firstSignInfo_ = piece.FindFirstSign(offset);
}

// Walls and the tutorial's signs belong to the run's first piece alone.
bool TrackBuilder::IsLeftOut(const MapObjectInfo& info) const {
  const bool isFirstPiece = usedTrackCount == 1;
  if (info.templateName.starts_with("WorldCommons/P_Sign_Tutorial")) {
    return !isFirstPiece || Game::mode != GameMode::Tutorial;
  }
  return info.type == MapObjectType::Wall && !isFirstPiece;
}

void TrackBuilder::CheckVisible(int dist) {
  if (dist < lastCheckDist) BuildVisible(dist);
}

void TrackBuilder::BuildVisible(int dist) {
  lastCheckDist = dist;
  if (dist < 0) window_.RecycleBehind(dist + visibleBack);
  while (!waitNextWorld && SpawnUpTo(dist - visibleForward)) HasNextTrack() ? LoadNextTrack() : LoadNextWorld();
}

// True once the piece is used up.
bool TrackBuilder::SpawnUpTo(int limit) {
  for (; objectInfoIndex < piece.objectInfos.size(); ++objectInfoIndex) {
    const MapObjectInfo& info = piece.objectInfos[objectInfoIndex];
    if (info.pos.x < limit) return false;
    switch (info.type) {
      case MapObjectType::Coin: SpawnCoin(info); break;
      case MapObjectType::Item: SpawnItem(info); break;
      default: window_.CreateLasting(info);
    }
  }
  return true;
}

void TrackBuilder::SpawnCoin(const MapObjectInfo& info) {
  const float distance = GameUtil::CalcDistance(info.pos);
  if (!ItemCoin::CanMake(info.extra, distance - lastCoinDistance)) return;
  lastCoinDistance = distance;
  window_.CreateMapObject(info);
}

void TrackBuilder::SpawnItem(MapObjectInfo info) {
  const GameSettings& settings = GameSettings::instance();
  if (GameUtil::CalcDistance(info.pos) <= settings.itemDistance || !ItemSpeed::CanMake(info.extra)) return;
  info.templateName = MapObjectInfo::GetCommonTemplateName(Format("P_Item_Speed_{0:00}", settings.PickItem()));
  window_.CreateMapObject(info);
}
