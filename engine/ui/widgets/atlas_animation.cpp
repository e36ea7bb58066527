/*
 * Steps through the sprites found under a prefix. Start collects the names once, so a later change
 * of prefix has no effect, and Update feeds the time to Advance.
 */
#include "engine/ui/widgets/atlas_animation.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Engine {

void AtlasAnimation::Describe(Fields<AtlasAnimation>& fields) {
  fields.Add("prefix", &AtlasAnimation::prefix).Add("framesPerSecond", &AtlasAnimation::framesPerSecond);
  fields.Add("loop", &AtlasAnimation::loop);
  fields.Method("Play", &AtlasAnimation::Play).Method("Pause", &AtlasAnimation::Pause);
}

void AtlasAnimation::Start() {
  image_ = GetComponent<Image>();
  if (image_) spriteNames_ = image_->atlas().NamesStartingWith(prefix);
  ShowFrame();
}

void AtlasAnimation::Update() { Advance(Time::unscaledDeltaTime()); }

void AtlasAnimation::Advance(float seconds) {
  // With fewer than two sprites nothing advances, and OnComplete is not called.
  if (!isActive_ || spriteNames_.size() < 2 || framesPerSecond <= 0) return;
  const float frameTime = 1.0f / framesPerSecond;
  // One call may pass several frames: at 10 a second, 0.25 seconds pass two and leave 0.05.
  for (gathered_ += seconds; gathered_ > frameTime;) {
    gathered_ -= frameTime;
    if (++index_ >= spriteNames_.size()) {
      index_ = 0;
      // Set before OnComplete, so that an override can still call Play or Pause.
      isActive_ = loop;
      OnComplete();
    }
    if (isActive_) {
      ShowFrame();
    } else {
      // Ends the loop; the last sprite stays on the image.
      gathered_ = 0;
    }
  }
}

void AtlasAnimation::ShowFrame() {
  if (!image_ || spriteNames_.empty()) return;
  image_->setSpriteName(spriteNames_[index_]);
  // Needed because setSpriteName leaves a size that is already set.
  image_->MakePixelPerfect();
}

}  // namespace Engine
