#include "game/core/effects/background_control.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/ui/layout/add_child.h"
#include "engine/ui/layout/ui_root.h"
#include "game/core/effects/screen_height.h"
#include "game/core/track/game_util.h"

using namespace Engine;

namespace {

constexpr float kLongGone = -2000;  // the height below which a seam is done with

}  // namespace

BackgroundInfo::BackgroundInfo(int index, Image& backdrop, Image& seam, int worldId, int length)
    : bgSprite(backdrop), overlapSprite(seam), overlapPos(Constants::ROT45 * GameUtil::PointAtLength(length)) {
  backdrop.setSpriteName(Format("bg_game_{0}", worldId));
  backdrop.setDepth(100 - index);
  backdrop.transform().setLocalPosition({0, index == 0 ? 0 : 1920, 0});
  seam.setDepth(200 - index);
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
  if (!infos.empty()) infos.back().overlapSprite->setSpriteName(Format("bg_game_overwrap_{0}", worldId));
  Image& backdrop = AddImage(*backgroundTemplate);
  infos.emplace_back(infos.size(), backdrop, AddImage(*overlapTemplate), worldId, length);
}

Image& BackgroundControl::AddImage(const SceneObject& original) {
  return *AddUiChild(sceneObject(), original).GetComponent<Image>();
}

// Every backdrop is placed afresh, since a continue moves the seams back up the screen.
void BackgroundControl::Update() {
  float start = kLongGone;
  for (const BackgroundInfo& info : infos) {
    const float end = PlaceAtScreenHeightOf(info.overlapSprite->transform(), info.overlapPos, *cam3D, *cam2D);
    const float middle = start >= -halfHeight ? start + halfHeight : std::min(end - halfHeight, 0.f);
    info.bgSprite->transform().setLocalPosition({0, middle, 0});
    start = end;
  }
  if (infos.empty() || infos.front().overlapSprite->transform().localPosition().y >= kLongGone) return;
  infos.front().Destroy();
  infos.pop_front();
}
