/*
 * Starts the animation on waking or after the delay, and answers each completed run by asking the
 * base class for the next one, which arrives through Replay and Play.
 */
#include "framework/ui/frames/sprite_animation_random_play.h"

namespace Orvane {

using namespace Engine;

void SpriteAnimationRandomPlay::Describe(Fields<SpriteAnimationRandomPlay>& fields) {
  fields.Inherit<RandomReplay>()
      .Add("anim", &SpriteAnimationRandomPlay::anim)
      .Add("startDelay", &SpriteAnimationRandomPlay::startDelay)
      .Add("disableOnEnd", &SpriteAnimationRandomPlay::disableOnEnd)
      .Method("Play", &SpriteAnimationRandomPlay::Play);
}

void SpriteAnimationRandomPlay::Play() {
  KillDelayCall();
  if (!anim) return;
  if (disableOnEnd) anim->Show();
  anim->Play();
}

void SpriteAnimationRandomPlay::Wake() {
  anim->onComplete.Add(this, &SpriteAnimationRandomPlay::OnEnd);
  if (startDelay <= 0) return Play();
  // Play shows the object again, so it stays hidden only for the length of the delay.
  if (disableOnEnd) anim->Hide();
  ReplayAfter(startDelay);
}

void SpriteAnimationRandomPlay::OnEnd() {
  if (disableOnEnd && anim) anim->Hide();
  ReplayAfterRandomPause();
}

}  // namespace Orvane
