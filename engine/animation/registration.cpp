/*
 * Adds the animation components and assets to the catalogue; nothing here happens until
 * RegisterAnimationClasses is called.
 */
#include "engine/animation/registration.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_animation.h"
#include "engine/scene/catalogue.h"

namespace Engine {

void RegisterAnimationClasses() {
  Catalogue::AddComponents<Animator, ClipAnimation>();
  Catalogue::AddAssets<AnimationClip, AnimatorController>();
}

}  // namespace Engine
