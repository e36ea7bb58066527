// Nothing is seen to appear or vanish on the tallest screen, whatever order the pieces come in.

#include <cmath>
#include <set>

#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "game/core/data/game_data.h"
#include "game/core/game.h"
#include "game/core/game_settings.h"
#include "game/core/runner/character_control.h"
#include "game/core/track/game_util.h"
#include "game/core/track/track_builder.h"
#include "game/core/track/track_library.h"
#include "tests/game/tracks/piece_fixture.h"

namespace {

using namespace Engine;

// What a record's object may cover around its place.
constexpr Vector3 kCorners[] = {{1, -1, -1}, {1, -1, 1},  {-1, -1, -1}, {-1, 2, 1},
                                {1, 2, -1},  {-1, 2, -1}, {1, 2, 1},    {-1, -1, 1}};

// Pieces are laid along the diagonal, where x + z is 0, so a record keeps its x + z and its height in every place that
// a piece can take, and only its x depends on the order of the pieces.
struct Line {
  auto operator<=>(const Line&) const = default;

  float swing, height;
  float shift;  // the record's x less the x of the corner on this line
  bool isPickUp;
};

std::set<Line> LinesOfEveryPiece() {
  std::vector<std::string> ids = PieceIds();
  ids.push_back("tutorial");
  TrackLibrary library;
  std::set<Line> lines;
  for (const std::string& id : ids) {
    for (const MapObjectInfo& info : library.Place(id, 1, {})) {
      const bool isPickUp = info.type == MapObjectType::Coin || info.type == MapObjectType::Item;
      for (const Vector3& corner : kCorners) {
        const Vector3 point = info.pos + corner;
        lines.insert({std::round((point.x + point.z) * 4) / 4, std::round(point.y * 4) / 4, -corner.x, isPickUp});
      }
    }
  }
  return lines;
}

// The stretch of x along the line that the camera sees; empty when the first is above the second.
std::pair<float, float> SeenStretch(const Camera& camera, const Line& line) {
  const Quaternion toCamera = Inverse(camera.transform().rotation());
  const Vector3 start = toCamera * (Vector3(0, line.height, line.swing) - camera.transform().position());
  const Vector3 along = toCamera * Vector3(1, 0, -1);
  const float up = std::tan(camera.fieldOfView * 3.14159265f / 360), aside = up * camera.aspect();
  float from = -1e9f, to = 1e9f;
  // Each bound holds where a + b x >= 0.
  const auto bound = [&](float a, float b) {
    if (b > 0) from = std::max(from, -a / b);
    if (b < 0) to = std::min(to, -a / b);
    if (b == 0 && a < 0) from = to + 1;
  };
  bound(aside * start.z - start.x, aside * along.z - along.x);
  bound(aside * start.z + start.x, aside * along.z + along.x);
  bound(up * start.z - start.y, up * along.z - along.y);
  bound(up * start.z + start.y, up * along.z + along.y);
  bound(start.z - camera.nearClip, along.z);
  bound(camera.farClip - start.z, -along.z);
  return {from, to};
}

class WindowTest : public PieceFixture {
 protected:
  void SetUp() override {
    game.host.options.size = {720, 1680};
    PieceFixture::SetUp();
    ASSERT_TRUE(game.StartRun());
  }

  // The window reckons from the runner's x, which lies up to this much either side of its point on the diagonal.
  static constexpr float kRunnerAside = 2;
};

// Wherever a piece's record may lie, it exists before the camera can see it and until the camera no longer can.
TEST_F(WindowTest, EveryPlaceThatCanBeSeenLiesInTheWindow) {
  const std::set<Line> lines = LinesOfEveryPiece();
  const GameSettings& settings = GameSettings::instance();
  const Ref<CharacterControl> runner = Game::character;
  for (int frame = 0; GameData::instance().GetLevel() < 12; frame += 3, game.Step(3)) {
    ASSERT_LT(frame, 30'000);
    if (!runner->isPlaying()) continue;
    const float onDiagonal = GameUtil::PointAtDistance(GameUtil::CalcDistance(runner->transform().localPosition())).x;
    const int spawnedTo = RoundToInt(onDiagonal + kRunnerAside) - settings.visibleForward;
    const int keptTo = RoundToInt(onDiagonal - kRunnerAside) + settings.visibleBack;
    for (const Line& line : lines) {
      const auto [from, to] = SeenStretch(*Camera::main(), line);
      if (from > to) continue;
      ASSERT_GE(from + line.shift, spawnedTo)
          << Format("in frame {0}, a record at x + z = {1}, y = {2}", frame, line.swing, line.height);
      if (!line.isPickUp) {
        ASSERT_LT(to + line.shift, keptTo)
            << Format("in frame {0}, a record at x + z = {1}, y = {2}", frame, line.swing, line.height);
      }
    }
  }
}

// The objects themselves, over a dozen worlds.
TEST_F(WindowTest, NothingIsSeenToAppearOrVanishOnTheTallestScreen) {
  const auto isInView = [](const MapObjectInfo& info) {
    for (const Vector3& corner : kCorners) {
      const Vector3 point = Camera::main()->WorldToViewportPoint(info.pos + corner);
      if (Rect{0, 0, 1, 1}.Contains(point)) return true;
    }
    return false;
  };
  std::unordered_map<MapObjectInfo, int, TrackHash> lastSeen;
  for (int frame = 0; GameData::instance().GetLevel() < 12 && !HasFailure(); ++frame) {
    ASSERT_LT(frame, 30'000);
    Game::track->window().ForEachObject([&](MapObjectBase& object) {
      const bool isNew = lastSeen.insert_or_assign(object.info(), frame).second && frame > 0;
      EXPECT_FALSE(isNew && isInView(object.info())) << object.name() << " appeared in frame " << frame;
    });
    std::erase_if(lastSeen, [&](const auto& entry) {
      const auto& [info, seenIn] = entry;
      const bool isPickUp = info.type == MapObjectType::Coin || info.type == MapObjectType::Item;
      EXPECT_FALSE(seenIn < frame && !isPickUp && isInView(info))
          << info.templateName << " vanished in frame " << frame;
      return seenIn < frame;
    });
    game.Step(3);
  }
}

}  // namespace
