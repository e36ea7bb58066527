/*
 * Records where the children stand at Init and places them relative to that, so shifts replace one
 * another and do not add up.
 */
#include "framework/ui/list/scroll_view_item_base.h"

#include "framework/ui/list/scroll_view_list_base.h"

namespace Orvane {

using namespace Engine;

void ScrollViewItemBase::Describe(Fields<ScrollViewItemBase>& fields) {
  fields.Add("moveLimitMark", &ScrollViewItemBase::moveLimitMark);
}

void ScrollViewItemBase::Init(int wrapIndex, ScrollViewListBase& list) {
  wrapIndex_ = wrapIndex;
  scrollView = list;
  if (!moveLimitMark) return;
  moveLimit_ = std::abs(moveLimitMark->localPosition().x);
  // Without this a second Init would list the children twice.
  children_.clear();
  for (const Ref<Transform>& child : transform().children()) children_.push_back({child, child->localPosition().x});
}

void ScrollViewItemBase::MoveVisual(float distance) {
  // Repeating the current distance, which is 0 at first, costs nothing and touches no child.
  if (std::exchange(curMoveX_, distance) == distance) return;
  for (const auto& [child, originX] : children_) {
    if (child) child->setLocalPosition({originX + distance, child->localPosition().y, child->localPosition().z});
  }
}

}  // namespace Orvane
