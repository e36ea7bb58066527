#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// One character of a family.
struct CatalogueEntry {
  int modelId;
  std::string nameKey;  // in the localisation table
};

// The tables that the track, the runner and the screens share. Entries that come from the deployment's settings or
// from an asset are functions. Main thread only.
struct Constants {
  using Options = std::map<std::string, std::string>;
  using TextTable = std::map<std::string, std::string, std::less<>>;

  static Options ANALYTIC_OPTIONS();
  static Options AD_OPTIONS();
  static std::string LEADERBOARD_DISTANCE_BEST();

  // The track runs along the diagonal between -X and +Z; these turn it onto the X axis and back.
  static const Engine::Quaternion ROT45;
  static const Engine::Quaternion ROT45_NEG;

  // By direction index: towards -Z, -X, +Z and +X.
  static const std::array<Engine::Vector3, 4> DIRECTIONS;
  static const std::array<Engine::Quaternion, 4> ROTATIONS;

  static int LAYER_UI();
  static int LAYER_CHAR();
  static int LAYER_IGNORE_RENDER();
  static uint32_t LAYER_MASK_CHAR();
  static uint32_t LAYER_MASK_ROAD();
  static uint32_t LAYER_MASK_SIGN();

  static constexpr char TUTORIAL_TRACK_ID[] = "tutorial";
  static constexpr char TUTORIAL_INFO_FILEPATH[] = "tutorialInfo";
  static constexpr char TUTORIAL_TRACK_FILEPATH[] = "tutorialTrack";
  static constexpr char TRACK_INFO_FILEPATH[] = "tracks";
  static constexpr char TRACK_ROOTPATH[] = "map";

  // Matches the name of a world-kit template, and captures its world, kind and index.
  static constexpr char WORLD_KIT[] = R"((?i)^P_G(\d+)_(Block|GBlock|Object|Road|Tree|Group)_(\d+)$)";

  // The ids of the world kits. Every new WorldRoulette shuffles them in place.
  static inline std::array<int, 4> WORLDS{1, 2, 3, 4};

  // Between the object codes of the track files and the names of world-kit kinds and common templates.
  static const TextTable TEMPLATE_TO_CODE;
  static const TextTable CODE_TO_TEMPLATE;

  // Caches of template paths, by common name and by world-kit code. MapObjectInfo adds to them.
  static TextTable COMMON_TEMPLATE_NAME_TO_PATH;
  static TextTable WORLD1_TEMPLATE_NAME_TO_PATH;
  static TextTable WORLD2_TEMPLATE_NAME_TO_PATH;
  static TextTable WORLD3_TEMPLATE_NAME_TO_PATH;
  static TextTable WORLD4_TEMPLATE_NAME_TO_PATH;

  static constexpr char RANDOM[] = "@TM_0000";  // the name of the "random character" entry
  static constexpr int INITIAL_CHARACTER_ID = 10016;

  // The two families, in the order of the selection list.
  static const std::vector<CatalogueEntry> TUMBOS;
  static const std::vector<CatalogueEntry> PELKOS;
};

// The path of a world-kit template, such as "World2/P_G002_Road_01".
std::string WorldKitPath(int worldId, std::string_view kind, int index);
