/*
 * Owns what currently stands on the track. CreateMapObject spawns a pooled copy and enters it
 * twice: in a queue, from whose front RecycleBehind releases what the runner has passed, and in a
 * lookup by record, through which a continue finds it again. Lasting records are also kept in
 * usedObjectInfos after their copies are released, so that BuildFromCheckPoint can lay them once
 * more, until ForgetBehind drops them.
 */
#include "game/core/track/track_window.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "framework/foundation/pools/object_pool.h"
#include "framework/foundation/scene/template_util.h"
#include "game/core/objects/map_block.h"
#include "game/core/track/cube_faces.h"

using namespace Engine;
using namespace Orvane;

namespace {

// The name is a common template's in the first table below and a world-kit code in the second.
struct PoolSize {
  std::string_view name;
  int copies;
};

constexpr PoolSize kCommonPools[] = {
    {"P_Hurdle_01", 5},     {"P_Hurdle_02", 5},     {"P_Hurdle_03", 5},     {"P_Item_Coin_01", 5},
    {"P_Item_Speed_01", 5}, {"P_Item_Speed_02", 5}, {"P_Item_Speed_03", 5}, {"P_Sign_DoorL", 1},
    {"P_Sign_DoorR", 1},    {"P_Sign_Jump", 1},     {"P_Sign_Turn", 20},    {"P_Sign_Wall", 10},
};
// Each row stands for four pools, one for each world's kit, so 17 rows make 68 pools.
constexpr PoolSize kKitPools[] = {
    {"!1:1", 20}, {"!1:2", 20}, {"!2:1", 20}, {"!2:2", 20}, {"!4:1", 20}, {"!3:1", 3},
    {"!5:1", 3},  {"!6:1", 2},  {"!6:2", 2},  {"!6:3", 2},  {"!6:4", 2},  {"!6:5", 2},
    {"!6:6", 2},  {"!6:7", 2},  {"!6:8", 2},  {"!6:9", 2},  {"!6:10", 2},
};
constexpr int kOtherPoolSize = 5;

// By template name.
const std::vector<std::pair<std::string, int>>& PoolsOfEveryRun() {
  // Built on the first call and then fixed, which keeps the indexes of PreparePool stable.
  static const std::vector<std::pair<std::string, int>> pools = [] {
    std::vector<std::pair<std::string, int>> names;
    for (const auto& [name, copies] : kCommonPools)
      names.emplace_back(MapObjectInfo::GetCommonTemplateName(name), copies);
    for (int worldId = 1; worldId <= 4; ++worldId) {
      for (const auto& [code, copies] : kKitPools)
        names.emplace_back(MapObjectInfo::GetTemplateName(worldId, code), copies);
    }
    return names;
  }();
  return pools;
}

// CreateMapObject uses the component of each spawned copy without a test, so templates that lack
// it must be stopped here.
bool CanStandOnTrack(const Ref<SceneObject>& original) { return original && original->GetComponent<MapObjectBase>(); }

}  // namespace

void TrackWindow::CreatePools(Transform& newParent) {
  parent = newParent;
  for (const auto& [name, copies] : PoolsOfEveryRun()) PoolOf(name, copies);
}

namespace {

// What is missing is left to the run, which says so.
void PrepareQuietly(const std::string& name, int copies) {
  if (!Templates::Exists(name)) return;
  if (const Ref<SceneObject> original = TemplateUtil::Load(name); CanStandOnTrack(original)) {
    // Nothing is entered in mapObjectPool, so a run still passes through PoolOf for this template.
    ObjectPool::CreatePool(original, copies);
  }
}

}  // namespace

// Meant to be called with a rising index until it returns false. A missing template still gives
// true, so it does not end the sequence.
bool TrackWindow::PreparePool(size_t index) {
  const auto& pools = PoolsOfEveryRun();
  if (index >= pools.size()) return false;
  PrepareQuietly(pools[index].first, pools[index].second);
  return true;
}

void TrackWindow::PrepareOtherPool(const std::string& name) { PrepareQuietly(name, kOtherPoolSize); }

Ref<SceneObject> TrackWindow::PoolOf(const std::string& templateName, int copies) {
  // The entry is made before loading. A template that fails leaves a null there, and later
  // requests return it at once without loading or logging again.
  const auto [entry, isNew] = mapObjectPool.try_emplace(templateName);
  if (!isNew) return entry->second;

  const Ref<SceneObject> original = TemplateUtil::Load(templateName);
  if (!original) return nullptr;
  if (!CanStandOnTrack(original)) {
    Log::Error("{0} cannot stand on the track: give its root a MapObjectBase.", templateName);
    return nullptr;
  }
  ObjectPool::CreatePool(original, copies);
  return entry->second = original;
}

Ref<MapObjectBase> TrackWindow::CreateMapObject(const MapObjectInfo& info) {
  // The size matters only for a template not met before; pools from the tables keep their own.
  const Ref<SceneObject> original = PoolOf(info.templateName, kOtherPoolSize);
  if (!original) return nullptr;

  const Ref<MapObjectBase> object = ObjectPool::Spawn(original, parent)->GetComponent<MapObjectBase>();
  object->ApplyInfo(info);
  // A pooled copy can be spawned again for another record, so the placement notes the release
  // count along with the copy.
  const Placement placement{object, object->releaseCount()};
  createdMapObject.emplace_back(info, placement);
  // The queue keeps equal records side by side, but the lookup holds one placement for each, the
  // latest.
  createdMapObjectLookup.insert_or_assign(info, placement);
  return object;
}

void TrackWindow::CreateLasting(const MapObjectInfo& info) {
  // Coins and items do not come through here, so a continue does not lay them again. The record is
  // kept even when no object could be made.
  usedObjectInfos.push_back(info);
  CreateMapObject(info);
}

void TrackWindow::RecycleBehind(float limit) {
  // Objects are laid by falling x, so the one furthest behind is in front and the loop may stop at
  // the first that is still needed. With a limit of -40, an object at -39 is released and one at
  // -41 ends the loop. An entry whose copy is gone is dropped wherever it lies, so that it cannot
  // block the queue.
  for (; !createdMapObject.empty(); createdMapObject.pop_front()) {
    const auto& [info, placement] = createdMapObject.front();
    if (placement.copy && info.pos.x < limit) return;

    // An equal record, such as the second cube of a seam, may have taken the entry over.
    const auto entry = createdMapObjectLookup.find(info);
    if (entry != createdMapObjectLookup.end() && entry->second == placement) createdMapObjectLookup.erase(entry);
    if (MapObjectBase* object = placement.object()) object->Release();
  }
}

void TrackWindow::ForgetBehind(float limit) {
  std::erase_if(usedObjectInfos, [limit](const MapObjectInfo& info) { return info.pos.x >= limit; });
}

void TrackWindow::BuildFromCheckPoint(const MapObjectInfo& checkPointInfo) {
  const auto checkPoint = std::ranges::find(usedObjectInfos, checkPointInfo);
  // The records lie by falling x, and those of the world before are still kept.
  const auto isFromCheckPointOn = [&](const MapObjectInfo& info) { return info.pos.x <= checkPointInfo.pos.x; };
  // The search compares whole records. A checkpoint made from a start marker may not be among
  // them, and then the first record at or beyond its x begins the rebuild: for -40, one at -38 is
  // skipped and one at -40 is restored. A checkpoint that is found is itself left out.
  const auto first =
      checkPoint != usedObjectInfos.end() ? checkPoint + 1 : std::ranges::find_if(usedObjectInfos, isFromCheckPointOn);
  std::for_each(first, usedObjectInfos.end(), [this](const MapObjectInfo& info) { Restore(info); });
  // Comes last, because the faces depend on all the cubes that stand after the restoring.
  RecomputeFaces();
}

// An obstacle that the runner broke has an entry but no object, and stays away.
void TrackWindow::Restore(const MapObjectInfo& info) {
  const auto entry = createdMapObjectLookup.find(info);
  if (entry == createdMapObjectLookup.end() || !entry->second.copy) {
    // Not CreateLasting: that would append to usedObjectInfos while BuildFromCheckPoint is walking
    // through it, and its iterators could become invalid.
    CreateMapObject(info);
  } else if (MapObjectBase* object = entry->second.object()) {
    // Still standing, so it is only set back to the state in its record.
    object->ApplyInfo(info);
  }
}

// The track may now begin at the checkpoint, which lays bare faces that were authored as covered.
void TrackWindow::RecomputeFaces() const {
  // Two passes, since a face can be judged only when the places of all cubes are known.
  CubeFaces::Places cubes;
  ForEachObject([&](MapObjectBase& object) {
    if (CubeFaces::IsCube(object.info())) cubes.insert(object.info().pos);
  });
  ForEachObject([&](MapObjectBase& object) {
    // The new faces go to the object alone. The kept record holds the authored ones, which a later
    // continue applies before it computes the faces again.
    auto* block = CubeFaces::IsCube(object.info()) ? dynamic_cast<MapBlock*>(&object) : nullptr;
    if (block) block->ApplySerializedData(CubeFaces::Uncovered(object.info().pos, cubes));
  });
}

// Passes over placements without a live object. `visit` must not create or recycle objects, as
// that would change the queue during the loop.
void TrackWindow::ForEachObject(FunctionRef<void(MapObjectBase&)> visit) const {
  for (const auto& [info, placement] : createdMapObject) {
    if (MapObjectBase* object = placement.object()) visit(*object);
  }
}
