#pragma once

#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

#include "game/core/objects/map_object_base.h"

// The stretch of the track that exists as scene objects: pooled copies that are spawned ahead of the runner and
// recycled behind it, and the records to bring them back from after a continue.
class TrackWindow {
 public:
  // One record's use of a pooled copy. A pick-up or a broken obstacle ends it early, by returning itself to the pool,
  // and the copy may then serve another record.
  struct Placement {
    // Null once the use has ended.
    MapObjectBase* object() const { return copy && copy->releaseCount() == releaseCount ? copy.get() : nullptr; }
    bool operator==(const Placement&) const = default;

    Engine::Ref<MapObjectBase> copy;
    uint32_t releaseCount = 0;
  };

  // Warms the pools of the templates that most runs need. Objects will stand under `parent`.
  void CreatePools(Engine::Transform& parent);

  // Makes the pool at `index` of those ahead of any run, or is false past the last. The pools outlast scenes, and all
  // of them take some frames' time to make: what is made this way is not made when a run starts. A pool that is
  // already there is left as it is.
  static bool PreparePool(size_t index);
  // The same for a template that a piece names beside those, which a run would pool when it first spawns one.
  static void PrepareOtherPool(const std::string& name);

  // Empty, with an error in the log, when the template is missing or is not a track object.
  Engine::Ref<MapObjectBase> CreateMapObject(const MapObjectInfo& info);

  // Also keeps the record, so that a continue restores the object.
  void CreateLasting(const MapObjectInfo& info);

  // Oldest first, up to the first object whose x is below `limit`.
  void RecycleBehind(float limit);

  // Drops the kept records from `limit` back, which no continue can reach any more.
  void ForgetBehind(float limit);

  // Brings back, or resets, whatever was kept after the checkpoint. For one that is not among the records, the start of
  // a world, that is what lies at its place or beyond.
  void BuildFromCheckPoint(const MapObjectInfo& checkPointInfo);

  // Oldest first.
  void ForEachObject(Engine::FunctionRef<void(MapObjectBase&)> visit) const;

 private:
  Engine::Ref<Engine::SceneObject> PoolOf(const std::string& templateName, int copies);
  void Restore(const MapObjectInfo& info);
  void RecomputeFaces() const;

  Engine::Ref<Engine::Transform> parent;
  std::map<std::string, Engine::Ref<Engine::SceneObject>> mapObjectPool;
  std::vector<MapObjectInfo> usedObjectInfos;
  std::deque<std::pair<MapObjectInfo, Placement>> createdMapObject;
  std::unordered_map<MapObjectInfo, Placement, TrackHash> createdMapObjectLookup;
};
