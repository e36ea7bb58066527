// What the list does to its items as they pass the middle.

#include "framework/ui/list/scroll_view_list_base.h"

namespace Orvane {

using namespace Engine;

void ScrollViewListBase::StartAnimation() {
  if (!started || itemList.empty() || !isActiveAndEnabled()) return;
  // Starting again must not leave two loops driving the same items.
  StopAnimation();
  if (itemScaleAct) scaleRoutine_ = StartRoutine(DoScaleAnimation());
  if (itemDistanceAct) distanceRoutine_ = StartRoutine(DoDistanceAnimation());
}

void ScrollViewListBase::StopAnimation() {
  scaleRoutine_.Stop();
  distanceRoutine_.Stop();
}

Routine ScrollViewListBase::DoScaleAnimation() {
  while (true) {
    for (const Item& item : itemList) {
      const float distance = std::abs(item->GetScaleTarget().position()[axis()]);
      // The middle is world 0. With distLimit 2, scaleMax 0.5 and scaleFactor 1, an item 1 away
      // has nearness 0.5 and scale 1.125. The strict test also keeps a distLimit of 0 out of the
      // division.
      const float nearness = distance < distLimit ? 1 - distance / distLimit : 0;
      item->SetScale((1 + scaleMax * nearness * nearness) * scaleFactor);
    }
    co_yield NextFrame();
  }
}

Routine ScrollViewListBase::DoDistanceAnimation() {
  // The marks are read once per start, so a mark moved later counts only after the next
  // StartAnimation.
  const float center = centerMark->position().x;
  const float reach = std::abs(center - maxDistanceMark->position().x);
  while (true) {
    for (const Item& item : itemList) {
      const float offset = item->transform().position().x - center;
      // With a reach of 4, an offset of -1 gives a quarter of the item's limit, to the negative
      // side. From the reach outward the rate stays at -1 or 1.
      const float rate = std::abs(offset) < reach ? offset / reach : glm::sign(offset);
      item->MoveVisual(rate * item->moveLimit());
    }
    co_yield NextFrame();
  }
}

}  // namespace Orvane
