/*
 * Plays a character's clips and keeps the trail, the landing effect and the grey material in step
 * with its state. Play, SetShown and OnResume each call UpdateTrail, which works the trail's
 * visibility out afresh instead of switching it by hand. One Init sets the model up for a run and
 * takes the trail, the other sets up a preview.
 */
#include "game/core/runner/character_model.h"

#include "framework/foundation/scene/transform_extension.h"
#include "framework/ui/animation/animation_extension.h"
#include "framework/ui/material/material_cache_manager.h"
#include "game/core/constants.h"

using namespace Engine;
using namespace Orvane;

namespace {

bool IsAirborne(CharacterAnimationType type) {
  using enum CharacterAnimationType;
  return type == Jump || type == Jump2 || type == Fly;
}

}  // namespace

void CharacterModel::Describe(Fields<CharacterModel>& fields) {
  fields.Add("model", &CharacterModel::model).Add("body", &CharacterModel::body);
  fields.Add("shadow", &CharacterModel::shadow).Add("anim", &CharacterModel::anim);
  fields.Add("landing", &CharacterModel::landing);
}

void CharacterModel::Init(Ref<Transform> newTrail, std::function<bool()> canUseTrail) {
  isUI = false;
  trail = newTrail;
  CanUseTrail = std::move(canUseTrail);
}

void CharacterModel::Init(bool isPreview) {
  isUI = isPreview;
  if (!isUI) return;
  if (shadow) shadow->sceneObject().SetActive(true);
  TransformExtension::SetLayer(transform(), Constants::LAYER_UI());
}

void CharacterModel::Play(CharacterAnimationType type) {
  const bool restarts = type != CharacterAnimationType::Pause && type != CharacterAnimationType::Run;
  // A second Jump in a row is stopped first, so that it starts from its beginning.
  if (restarts && type == animType_) anim->Stop(EnumName(type));
  anim->CrossFade(EnumName(type));
  // animType_ still holds the previous clip here, so this has to come before the assignment below:
  // Jump then Run plays the landing, Run then Run does not.
  if (landing && type == CharacterAnimationType::Run && IsAirborne(animType_)) landing->Play();
  animType_ = type;
  UpdateTrail();
  if (!isUI) onChangeState.Fire();
}

void CharacterModel::SetSpeed(float scale) { AnimationExtension::SetSpeed(anim, scale); }

void CharacterModel::SetShown(bool shown) {
  sceneObject().SetActive(shown);
  UpdateTrail();
}

void CharacterModel::OnResume() {
  anim->setEnabled(true);
  // A runner paused in mid-jump keeps its Jump clip.
  if (animType_ == CharacterAnimationType::Pause) Play(CharacterAnimationType::Run);
  UpdateTrail();
}

void CharacterModel::UpdateTrail() {
  // Without a trail CanUseTrail may be empty too, and calling an empty std::function throws.
  if (!trail) return;
  trail->sceneObject().SetActive(sceneObject().activeSelf() && animType_ != CharacterAnimationType::Pause &&
                                 CanUseTrail());
}

void CharacterModel::ChangeHavingState(bool isOwned) {
  // The exchange stores the new state and yields the old one, so a repeated call changes nothing.
  if (std::exchange(having, isOwned) == isOwned) return;
  if (having) return RevertMaterial();
  MaterialCacheManager::instance().SetGray(body->sceneObject());
  materialChanged = true;
}

void CharacterModel::RevertMaterial() {
  // This also runs from OnDestroy, when the cache may already be gone.
  if (!materialChanged || !body || !MaterialCacheManager::IsExistInstance()) return;
  materialChanged = false;
  MaterialCacheManager::instance().RevertMaterial(body->sceneObject());
}
