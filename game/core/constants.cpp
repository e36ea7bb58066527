/*
 * Builds the shared lookup tables during static initialisation, and answers layer and deployment
 * lookups afresh on each call. TEMPLATE_TO_CODE feeds its own reverse, the common paths and the
 * four kit tables, so it has to stay above them: objects in one source file are initialised from
 * top to bottom. A code that starts with "!" marks a world-kit kind, and the remaining codes
 * belong to common templates; that mark decides which path table an entry goes to.
 */
#include "game/core/constants.h"

#include "engine/core/format.h"
#include "engine/scene/layers.h"
#include "engine/storage/deployment.h"

using namespace Engine;

namespace {

using TextTable = Constants::TextTable;

// Gives the bit mask of one layer, while the LAYER_ functions without MASK give its index. The two
// are not interchangeable.
uint32_t MaskOf(std::string_view layerName) { return LayerMask::Of(LayerTable::NameToLayer(layerName)).bits; }

// emplace keeps the first of two equal keys, so a code used twice would lead back to just one
// name. Codes have to stay unique for the reverse to be complete.
TextTable Reversed(const TextTable& table) {
  TextTable reversed;
  for (const auto& [key, value] : table) reversed.emplace(value, key);
  return reversed;
}

TextTable CommonPaths() {
  TextTable paths;
  for (const auto& [name, code] : Constants::TEMPLATE_TO_CODE) {
    // "P_Cloud_01" has the code "a" and gets "WorldCommons/P_Cloud_01"; "Block" has "!1" and is
    // left to KitPaths.
    if (!code.starts_with('!')) paths.emplace(name, "WorldCommons/" + name);
  }
  return paths;
}

// The templates that every kit has.
TextTable KitPaths(int worldId) {
  constexpr std::pair<const char*, int> kCounts[] = {{"Block", 2}, {"GBlock", 2}, {"Object", 1},
                                                     {"Road", 1},  {"Tree", 1},   {"Group", 10}};
  TextTable paths;
  for (const auto& [kind, count] : kCounts) {
    for (int index = 1; index <= count; ++index) {
      // In world 2 the second Block is stored as "!1:2" with the path "World2/P_G002_Block_02". A
      // kind without an entry in TEMPLATE_TO_CODE would make at() throw during start-up.
      paths.emplace(Format("{0}:{1}", Constants::TEMPLATE_TO_CODE.at(kind), index), WorldKitPath(worldId, kind, index));
    }
  }
  return paths;
}

std::vector<CatalogueEntry> Family(std::string_view keyFormat, std::initializer_list<int> modelIds) {
  std::vector<CatalogueEntry> family;
  // The order of the ids is kept. With "@TM_{0:0000}", id 16 gets the key "@TM_0016".
  for (int modelId : modelIds) family.push_back({modelId, Format(keyFormat, modelId)});
  return family;
}

}  // namespace

std::string WorldKitPath(int worldId, std::string_view kind, int index) {
  // The two zeros before the world id are literal, so the number has three digits only for ids
  // below 10; the index is padded to two.
  return Format("World{0}/P_G00{0}_{1}_{2:00}", worldId, kind, index);
}

Constants::Options Constants::ANALYTIC_OPTIONS() { return {{"API_KEY", Deployment::Setting("analyticsApiKey")}}; }

Constants::Options Constants::AD_OPTIONS() {
  return {{"APP_ID", Deployment::Setting("adAppId")},
          {"BANNER", Deployment::Setting("adBannerUnit")},
          {"INTERSTITIAL", Deployment::Setting("adInterstitialUnit")},
          {"VIDEO", Deployment::Setting("adVideoUnit")},
          {"TEST_VIDEO", Deployment::Setting("adTestVideoUnit")}};
}

std::string Constants::LEADERBOARD_DISTANCE_BEST() { return Deployment::Setting("leaderboardDistanceBest"); }

const Quaternion Constants::ROT45 = Euler(0, 45, 0);
const Quaternion Constants::ROT45_NEG = Euler(0, -45, 0);
const std::array<Vector3, 4> Constants::DIRECTIONS{{{0, 0, -1}, {-1, 0, 0}, {0, 0, 1}, {1, 0, 0}}};
// Entry i is a yaw of i times 90 degrees, which turns DIRECTIONS[0] into DIRECTIONS[i]. Reorder
// both arrays together.
const std::array<Quaternion, 4> Constants::ROTATIONS{Euler(0, 0, 0), Euler(0, 90, 0), Euler(0, 180, 0),
                                                     Euler(0, 270, 0)};

int Constants::LAYER_UI() { return LayerTable::NameToLayer("UI"); }
int Constants::LAYER_CHAR() { return LayerTable::NameToLayer("Character"); }
int Constants::LAYER_IGNORE_RENDER() { return LayerTable::NameToLayer("IgnoreRender"); }
uint32_t Constants::LAYER_MASK_CHAR() { return MaskOf("Character"); }
uint32_t Constants::LAYER_MASK_ROAD() { return MaskOf("RoadAndCollider"); }
uint32_t Constants::LAYER_MASK_SIGN() { return MaskOf("Sign"); }

const TextTable Constants::TEMPLATE_TO_CODE{
    {"Block", "!1"},         {"GBlock", "!2"},         {"Object", "!3"},         {"Road", "!4"},
    {"Tree", "!5"},          {"Group", "!6"},          {"P_Cloud_01", "a"},      {"P_Cloud_02", "b"},
    {"P_Cloud_03", "c"},     {"P_Hurdle_01", "d"},     {"P_Hurdle_02", "e"},     {"P_Hurdle_03", "f"},
    {"P_Item_Coin_01", "g"}, {"P_Item_Speed_01", "h"}, {"P_Item_Speed_02", "i"}, {"P_Item_Speed_03", "j"},
    {"P_Sign_DoorL", "k"},   {"P_Sign_DoorR", "l"},    {"P_Sign_Jump", "m"},     {"P_Sign_Turn", "n"},
    {"P_Sign_Wall", "o"},    {"P_Sign_Gizmo", "p"},    {"P_Sign_Tutorial", "q"}, {"P_Sign_TutorialGuide", "r"},
};
const TextTable Constants::CODE_TO_TEMPLATE = Reversed(TEMPLATE_TO_CODE);

TextTable Constants::COMMON_TEMPLATE_NAME_TO_PATH = CommonPaths();
TextTable Constants::WORLD1_TEMPLATE_NAME_TO_PATH = KitPaths(1);
TextTable Constants::WORLD2_TEMPLATE_NAME_TO_PATH = KitPaths(2);
TextTable Constants::WORLD3_TEMPLATE_NAME_TO_PATH = KitPaths(3);
TextTable Constants::WORLD4_TEMPLATE_NAME_TO_PATH = KitPaths(4);

// Model number 0 must stay out of both families, because GetCharacterId turns it into the id for
// "random".
const std::vector<CatalogueEntry> Constants::TUMBOS =
    Family("@TM_{0:0000}", {16, 17, 18, 19, 20, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                            21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 47, 48, 49, 50, 51});
const std::vector<CatalogueEntry> Constants::PELKOS =
    Family("@LK_{0:0000}", {1,  6,  9,  13, 19,  20,  23,  25,  26,  30,  32,  48,  53,  61,  63,
                            65, 70, 72, 75, 113, 131, 138, 148, 149, 159, 167, 171, 172, 176, 183});
