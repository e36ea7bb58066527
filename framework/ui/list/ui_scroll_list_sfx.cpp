/*
 * Plays a sound as list items pass a pivot. Init takes the items, plays once and starts a routine
 * that looks, at the end of each frame, for the first item in range. The last two items that
 * counted are remembered, so swaying between two neighbours stays silent.
 */
#include "framework/ui/list/ui_scroll_list_sfx.h"

#include <algorithm>

namespace Orvane {

using namespace Engine;

void UIScrollListSFX::Describe(Fields<UIScrollListSFX>& fields) {
  fields.Inherit<SoundPlayBase>()
      .Add("pivot", &UIScrollListSFX::pivot)
      .Add("rangeH", &UIScrollListSFX::rangeH)
      .Add("rangeV", &UIScrollListSFX::rangeV);
}

void UIScrollListSFX::Init(std::vector<Ref<Transform>> itemList, Ref<Transform> item) {
  itemList_ = std::move(itemList);
  // Needs the new list in place. The item near the pivot at this moment counts as already heard.
  prevItem_ = FirstInRange();
  currItem_ = item;
  update_.Stop();
  Play();
  update_ = StartRoutine(Watch());
}

bool UIScrollListSFX::IsInRange(const Ref<Transform>& item) const {
  // With both ranges at 0 or less nothing is in range, rather than everything.
  if (!item || !item->sceneObject().activeSelf() || (rangeH <= 0 && rangeV <= 0)) return false;
  const Vector3 distance = glm::abs(pivot->position() - item->position());
  return (rangeH <= 0 || distance.x < rangeH) && (rangeV <= 0 || distance.y < rangeV);
}

Ref<Transform> UIScrollListSFX::FirstInRange() const {
  const auto found = std::ranges::find_if(itemList_, [this](const Ref<Transform>& item) { return IsInRange(item); });
  return found == itemList_.end() ? nullptr : *found;
}

Routine UIScrollListSFX::Watch() {
  while (true) {
    co_yield WaitForEndOfFrame();
    const Ref<Transform> item = FirstInRange();
    // After A and then B, a return to A is silent; once C has ticked, A ticks again.
    if (!item || item == prevItem_ || item == currItem_) continue;
    prevItem_ = std::exchange(currItem_, item);
    Play();
  }
}

}  // namespace Orvane
