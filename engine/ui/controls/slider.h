#pragma once

#include "engine/ui/controls/progress_bar.h"

namespace Engine {

// A bar whose value follows a finger on its background, foreground or thumb.
class Slider : public ProgressBar {
 protected:
  void Wake() override;

  // The finger is at that fraction of the bar's length.
  virtual void Follow(float fraction, bool /*hasJustLanded*/) { setValue(fraction); }

 private:
  void Listen(SceneObject& part);
  void FollowFinger(bool hasJustLanded);
};

}  // namespace Engine
