#pragma once

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/callback_list.h"
#include "engine/ui/widgets/atlas_animation.h"

namespace Orvane {

// The toolkit's atlas animation, which also says when its last frame has passed.
class AtlasFrameAnimation2 : public Engine::AtlasAnimation {
 public:
  static void Describe(Engine::Fields<AtlasFrameAnimation2>& fields) {
    fields.Inherit<AtlasAnimation>().Add("onComplete", &AtlasFrameAnimation2::onComplete);
  }

  void ClearEventHandles() { onComplete.Clear(); }

  Engine::CallbackList onComplete;

 private:
  static constexpr float kLongestStep = 1;  // seconds

  void Update() override { Advance(std::min(kLongestStep, Engine::Time::unscaledDeltaTime())); }
  void OnComplete() override { onComplete.Fire(); }
};

}  // namespace Orvane
