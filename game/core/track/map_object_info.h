#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

enum class MapObjectType { None, Gizmo, Road, Block, Turn, Wall, Obstacle, Coin, Item, Deco, Jump };

// One placed object of the track.
struct MapObjectInfo {
  // From the fields of a record, "type|code|position|rotation[|extra]". Throws Engine::DataError on a malformed one.
  static MapObjectInfo Create(int worldId, const Engine::Vector3& offset, std::span<const std::string_view> fields);

  // The template of a world-kit code such as "!4:1". Throws Engine::DataError on a malformed code.
  static const std::string& GetTemplateName(int worldId, std::string_view code);
  static const std::string& GetTemplateName(int worldId, const std::string& kind, int objectIndex);
  static const std::string& GetCommonTemplateName(std::string_view name);

  size_t GetHashCode() const;
  bool operator==(const MapObjectInfo&) const = default;

  MapObjectType type = MapObjectType::None;
  std::string templateName;
  Engine::Vector3 pos;  // in track space
  Engine::Vector3 rot;  // Euler angles
  std::string extra;    // the state of the object's component; see ISerializableMapObject
  bool created = false;
};

// Hashes for the tables that are keyed by a place or by a record.
struct TrackHash {
  size_t operator()(const Engine::Vector3& vector) const;
  size_t operator()(const MapObjectInfo& info) const { return info.GetHashCode(); }
};
