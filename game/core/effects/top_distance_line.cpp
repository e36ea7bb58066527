/*
 * Turns the saved best distance into a point on the track once, on waking, and then moves the line
 * each frame to the height at which the 3D camera sees that point.
 */
#include "game/core/effects/top_distance_line.h"

#include "engine/core/format.h"
#include "engine/ui/layout/ui_root.h"
#include "game/core/data/game_data.h"
#include "game/core/effects/screen_height.h"
#include "game/core/track/game_util.h"

using namespace Engine;

void TopDistanceLine::Describe(Fields<TopDistanceLine>& fields) {
  fields.Add("lblDistanceL", &TopDistanceLine::lblDistanceL).Add("lblDistanceR", &TopDistanceLine::lblDistanceR);
  fields.Add("cam3D", &TopDistanceLine::cam3D).Add("cam2D", &TopDistanceLine::cam2D);
}

void TopDistanceLine::Wake() {
  // Read only here, so a best beaten during the run does not move the line.
  const int best = GameData::instance().savedDistanceMax();
  target = GameUtil::PointAtDistance(best);
  lblDistanceL->setText(Format("{0}m", best));
  lblDistanceR->setText(Format("{0}m", best));
  if (!cam3D) cam3D = Camera::main();
  if (!cam2D) cam2D = UiRoot::CameraFor(sceneObject().layer());
  // Without a best there is nothing to mark.
  if (best == 0) sceneObject().SetActive(false);
}

void TopDistanceLine::Update() { PlaceAtScreenHeightOf(transform(), target, *cam3D, *cam2D); }
