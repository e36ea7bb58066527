#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "game/core/track/map_object_info.h"

class IMapObject {
 public:
  virtual void ApplyInfo(const MapObjectInfo& info) = 0;
  virtual void Release() = 0;

 protected:
  ~IMapObject() = default;
};

// A component whose state is the extra text of a track record.
class ISerializableMapObject {
 public:
  virtual std::string GetSerializedData() const = 0;
  virtual void ApplySerializedData(std::string_view data) = 0;

 protected:
  ~ISerializableMapObject() = default;
};

// The root of everything that stands on the track: a pooled copy of a template, placed by a record.
class MapObjectBase : public Engine::Behaviour, public IMapObject {
 public:
  // A record without an extra gives the copy the state that its template gave it, never that of its last use.
  void ApplyInfo(const MapObjectInfo& info) override;

  // Returns the copy to its pool.
  void Release() override;

  const MapObjectInfo& info() const { return info_; }

  // Tells one use of the copy from the next.
  uint32_t releaseCount() const { return releaseCount_; }

 protected:
  // For the parts of a look, any of which a template may leave out.
  static void Show(const Engine::Ref<Engine::SceneObject>& part, bool shown) {
    if (part) part->SetActive(shown);
  }

 private:
  MapObjectInfo info_;
  uint32_t releaseCount_ = 0;
  std::optional<std::string> templateState;  // the extra of the copy as it first came out of its pool
};
