/*
 * Finds the one size at which all active labels of the group fit. A stale label asks the group for
 * its layout, and the group then lays out every label, because one changed text can move the size
 * for all.
 */
#include "engine/ui/text/label_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text/label.h"

namespace Engine {

void LabelGroup::Describe(Fields<LabelGroup>& fields) { fields.Add("labels", &LabelGroup::labels); }

float LabelGroup::fontSize() {
  LayOut();
  return fontSize_;
}

void LabelGroup::Wake() {
  for (const Ref<Label>& label : labels) {
    if (label) label->group_ = this;
  }
  MarkAsChanged();
}

void LabelGroup::OnDestroy() {
  for (const Ref<Label>& label : labels) {
    if (label) {
      // Cleared first, so that MarkTextChanged no longer reaches this group and the label lays
      // itself out alone.
      label->group_ = nullptr;
      label->MarkTextChanged();
    }
  }
}

void LabelGroup::MarkAsChanged() {
  for (const Ref<Label>& label : labels) {
    // Sets the flag directly, since MarkTextChanged would call back into this method without end.
    if (label) label->isLaidOut_ = false;
  }
}

// Each label is first laid out alone, and then those that came out larger than the smallest are laid out again.
void LabelGroup::LayOut() {
  const bool isCurrent =
      std::ranges::all_of(labels, [](const Ref<Label>& label) { return !label || label->isCurrent(); });
  if (isCurrent) return;

  float shared = INFINITY, largest = 0;
  for (const Ref<Label>& label : labels) {
    if (!label) continue;
    label->LayOut(INFINITY);
    largest = std::max(largest, label->fontSize());
    if (label->sceneObject().activeInHierarchy()) shared = std::min(shared, label->layout_.fontSize());
  }
  fontSize_ = std::isinf(shared) ? largest : shared;
  for (const Ref<Label>& label : labels) {
    // If the labels come out at 48, 40 and 36, the first two are laid out again at 36.
    if (label && label->sceneObject().activeInHierarchy() && label->layout_.fontSize() > fontSize_) {
      label->LayOut(fontSize_);
    }
  }
}

}  // namespace Engine
