#pragma once

#include <vector>

#include "framework/ui/sound/sound_play_base.h"

namespace Orvane {

// Ticks whenever an item other than the last two comes near the pivot.
class UIScrollListSFX : public SoundPlayBase {
 public:
  static void Describe(Engine::Fields<UIScrollListSFX>& fields);

  // Ticks once for `item`, and watches the others from then on.
  void Init(std::vector<Engine::Ref<Engine::Transform>> itemList, Engine::Ref<Engine::Transform> item);

  Engine::Ref<Engine::Transform> pivot;
  float rangeH = 0.1f, rangeV = 0.3f;  // world units; an axis whose range is 0 is not checked

 private:
  bool IsInRange(const Engine::Ref<Engine::Transform>& item) const;
  Engine::Ref<Engine::Transform> FirstInRange() const;
  Engine::Routine Watch();

  std::vector<Engine::Ref<Engine::Transform>> itemList_;
  Engine::Ref<Engine::Transform> prevItem_, currItem_;
  Engine::RoutineHandle update_;
};

}  // namespace Orvane
