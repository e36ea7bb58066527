#pragma once

#include <span>
#include <string>
#include <unordered_set>

#include "game/core/track/map_object_info.h"

// Which faces of the track's cubes are seen: a cube shows a face only where no other cube lies against it.
struct CubeFaces {
  using Places = std::unordered_set<Engine::Vector3, TrackHash>;

  static bool IsCube(const MapObjectInfo& info) {
    return info.type == MapObjectType::Road || info.type == MapObjectType::Block;
  }

  static void AddPlaces(std::span<const MapObjectInfo> infos, Places& places) {
    for (const MapObjectInfo& info : infos) {
      if (IsCube(info)) places.insert(info.pos);
    }
  }

  // The extra of a cube at `cube`: "T" unless a cube lies above it, then "L" unless one lies at +X, then "F" unless one
  // lies at -Z. Places are compared exactly, as cubes stand on whole cells.
  static std::string Uncovered(const Engine::Vector3& cube, const Places& cubes) {
    std::string faces;
    if (!cubes.contains(cube + Engine::kUp)) faces += 'T';
    if (!cubes.contains(cube + Engine::kRight)) faces += 'L';
    if (!cubes.contains(cube - Engine::kForward)) faces += 'F';
    return faces;
  }
};
