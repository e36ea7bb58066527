/*
 * Keeps a queue of world backdrops, oldest first, and moves them each frame so that every join
 * sits where the 3D camera sees the end of a world. Add makes the first entry at once and holds at
 * most one later entry in `coming`, which Update counts down, uploads and then makes. Update then
 * places the whole queue from front to back, each entry starting where the one before ended, and
 * drops the front once its seam is far below.
 */
#include "game/core/effects/background_control.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/render/graphics.h"
#include "engine/ui/layout/add_child.h"
#include "engine/ui/layout/ui_root.h"
#include "game/core/effects/screen_height.h"
#include "game/core/track/game_util.h"

using namespace Engine;

namespace {

constexpr float kLongGone = -2000;  // the height below which a seam is done with
constexpr int kComingFrames = 4;    // from asking for a later backdrop to making it; its picture is read in the last

std::string BackdropName(int worldId) { return Format("bg_game_{0}", worldId); }
std::string SeamName(int worldId) { return Format("bg_game_overwrap_{0}", worldId); }

}  // namespace

BackgroundInfo::BackgroundInfo(int index, Image& backdrop, Image& seam, int worldId, int length)
    : bgSprite(backdrop), overlapSprite(seam), overlapPos(Constants::ROT45 * GameUtil::PointAtLength(length)) {
  backdrop.setSpriteName(BackdropName(worldId));
  backdrop.setDepth(100 - index);
  backdrop.transform().setLocalPosition({0, index == 0 ? 0 : 1920, 0});
  seam.setDepth(200 - index);
  // Parked high above until Update first places it; its picture comes when the next world is made.
  seam.transform().setLocalPosition({0, 4000, 0});
}

void BackgroundInfo::SetLength(int length) { overlapPos = GameUtil::PointAtLength(length); }

void BackgroundInfo::Destroy() {
  std::exchange(bgSprite, nullptr)->sceneObject().Destroy();
  std::exchange(overlapSprite, nullptr)->sceneObject().Destroy();
}

void BackgroundControl::Describe(Fields<BackgroundControl>& fields) {
  fields.Add("backgroundTemplate", &BackgroundControl::backgroundTemplate)
      .Add("overlapTemplate", &BackgroundControl::overlapTemplate)
      .Add("halfHeight", &BackgroundControl::halfHeight);
}

void BackgroundControl::Wake() {
  cam3D = Camera::main();
  cam2D = UiRoot::CameraFor(sceneObject().layer());
}

void BackgroundControl::Add(int worldId, int length) {
  if (infos.empty()) return Make(worldId, length);
  // Only one entry can wait, so an earlier one is made now, which keeps the queue in order.
  if (coming) Make(coming->worldId, coming->length);
  coming = Coming{worldId, length, kComingFrames};
}

void BackgroundControl::SetLastWorldLength(int length) {
  // The waiting entry is the last world, so it must be in the queue before back() is changed.
  // Needs an earlier Add.
  if (coming) Make(coming->worldId, coming->length);
  infos.back().SetLength(length);
}

void BackgroundControl::Make(int worldId, int length) {
  coming.reset();
  // A seam shows the picture of the world it leads into, so it is named only now.
  if (!infos.empty()) infos.back().overlapSprite->setSpriteName(SeamName(worldId));
  Image& backdrop = AddImage(*backgroundTemplate);
  infos.emplace_back(infos.size(), backdrop, AddImage(*overlapTemplate), worldId, length);
}

Image& BackgroundControl::AddImage(const SceneObject& original) {
  return *AddUiChild(sceneObject(), original).GetComponent<Image>();
}

void BackgroundControl::ReadPictures(int worldId) {
  const Atlas& atlas = *Atlas::Shared();
  for (const std::string& name : {BackdropName(worldId), SeamName(worldId)}) {
    const AtlasSprite* sprite = atlas.Find(name);
    if (sprite && sprite->texture()) Graphics::Upload(*sprite->texture());
  }
}

// Every backdrop is placed afresh, since a continue moves the seams back up the screen.
void BackgroundControl::Update() {
  // The count of 4 falls to 3, 2, 1 and 0 in successive updates: pictures are read at 1, the entry
  // is made at 0.
  if (coming && --coming->frames == 0) {
    Make(coming->worldId, coming->length);
  } else if (coming && coming->frames == 1) {
    ReadPictures(coming->worldId);
  }
  float start = kLongGone;
  for (const BackgroundInfo& info : infos) {
    const float end = PlaceAtScreenHeightOf(info.overlapSprite->transform(), info.overlapPos, *cam3D, *cam2D);
    // With a half height of 960 and a first seam at 500, the first backdrop centres on -460 and
    // the next on 1460, so both meet at 500. Once the seam before it is below the screen, a
    // backdrop rests at 0 until its own end drops under 960.
    const float middle = start >= -halfHeight ? start + halfHeight : std::min(end - halfHeight, 0.f);
    info.bgSprite->transform().setLocalPosition({0, middle, 0});
    start = end;
  }
  if (infos.empty() || infos.front().overlapSprite->transform().localPosition().y >= kLongGone) return;
  infos.front().Destroy();
  infos.pop_front();
}
