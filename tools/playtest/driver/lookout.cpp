/*
 * Finds the next thing that asks for a tap by reading the track's objects afresh on each call.
 * LookAhead rounds the runner's position to a cell, and Survey sorts what lies straight ahead into
 * one record per cell. The nearest cell with a cue wins. Nothing is kept between calls, so the
 * caller has to remember what it has dealt with.
 */
#include "tools/playtest/driver/lookout.h"

#include <array>

#include "game/core/constants.h"
#include "game/core/game.h"
#include "game/core/runner/character_control.h"
#include "game/core/signs/sign_base.h"
#include "game/core/track/track_builder.h"

using namespace Engine;

namespace {

constexpr int kCellsInSight = 3;

struct Cell {
  bool hasRoad = false, hasHurdle = false, hasSign = false;
};
// One more than is in sight, to tell a wide gap from a narrow one.
using Lane = std::array<Cell, kCellsInSight + 1>;

Lane Survey(const Vector3& origin, int direction) {
  const Vector3 ahead = Constants::DIRECTIONS[direction];
  Lane lane;
  Game::track->window().ForEachObject([&](MapObjectBase& object) {
    const Vector3 offset = object.info().pos - origin;
    const float along = glm::dot(offset, ahead);
    // The last test drops objects beside the lane. An object 3 cells ahead lands in the last
    // record, and one 4 ahead is out of range.
    if (along < 0 || along >= lane.size() || offset != ahead * along) return;
    Cell& cell = lane[static_cast<size_t>(along)];
    const MapObjectType type = object.info().type;
    cell.hasRoad |= type == MapObjectType::Road;
    cell.hasHurdle |= type == MapObjectType::Obstacle;
    // A turn that points the way the runner already goes asks for no tap.
    cell.hasSign |= type == MapObjectType::Jump ||
                    (type == MapObjectType::Turn && static_cast<SignBase&>(object).GetDirectionIndex() != direction);
  });
  return lane;
}

}  // namespace

std::optional<Cue> LookAhead(const CharacterControl& runner, const std::optional<Vector3>& dealtWith) {
  const Vector3 position = runner.transform().localPosition();
  const Vector3 origin(std::round(position.x), 0, std::round(position.z));
  const Vector3 ahead = Constants::DIRECTIONS[runner.GetDirectionIndex()];
  const Lane lane = Survey(origin, runner.GetDirectionIndex());

  for (int i = 0; i < kCellsInSight; ++i) {
    const Vector3 cell = origin + ahead * static_cast<float>(i);
    // With the cell at i = 1 dealt with, the product is -1 for i = 0 and 0 for i = 1, so the
    // search begins at i = 2.
    if (dealtWith && glm::dot(cell - *dealtWith, ahead) <= 0) continue;
    if (lane[i].hasSign) return Cue{Cue::Kind::Sign, cell};
    if (lane[i].hasHurdle) return Cue{Cue::Kind::Hurdle, cell};
    // i + 1 is at most 3, the extra record past the cells in sight.
    if (!lane[i].hasRoad) return Cue{lane[i + 1].hasRoad ? Cue::Kind::Gap : Cue::Kind::WideGap, cell};
  }
  return std::nullopt;
}
