#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

class Label;

// Labels that stand side by side, such as those of one row of buttons, and so show their text at one size: the largest
// at which each of them fits, so that the longest text decides. A label shrinks from its own font size, so none grows;
// one that is inactive counts for nothing.
class LabelGroup : public Behaviour {
 public:
  static void Describe(Fields<LabelGroup>& fields);

  // The size that the active labels share, or the largest of the group's font sizes when none is active.
  float fontSize();

 private:
  friend class Label;

  void Wake() override;
  void OnDestroy() override;

  // Lays out every label that has changed since the last time, and all of them when one has.
  void LayOut();
  void MarkAsChanged();

  std::vector<Ref<Label>> labels;
  float fontSize_ = 0;
};

}  // namespace Engine
