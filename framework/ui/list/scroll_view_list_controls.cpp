// The list's scroll bar and page buttons.

#include <algorithm>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_bar.h"
#include "engine/ui/input/pointer_events.h"
#include "engine/ui/layout/panel.h"
#include "engine/ui/scrolling/panel_spring.h"
#include "framework/ui/list/scroll_view_list_base.h"

namespace Orvane {

using namespace Engine;
using List = ScrollViewListBase;

namespace {

// A list pulled past its end gives a ratio above 1, which makes the bar close in faster: from 0.5,
// one step toward 1 reaches 0.6, and one toward 3 reaches 1.
constexpr float kFurthestRatio = 100;
constexpr float kBarCatchUp = 0.2f;  // of the way, with each update
constexpr float kBarEndSnap = 0.001f;
constexpr float kBarSpringStrength = 8;

// The list may be set up many times, and others may listen too.
template <class... Args>
void Rebind(Signal<Args...>& signal, Owner owner, typename Signal<Args...>::Function function) {
  // Takes off what this owner had on the signal, so a second Rebind of the same signal replaces
  // the first handler.
  signal.RemoveAll(owner);
  signal.Add(owner, std::move(function));
}

}  // namespace

void List::SetUpScrollBar() {
  if (!scrollbar) return;
  // Ten rows of 100 in a clip of 400 give a bar of 0.4. A list that fits gets a full bar.
  scrollbar->setBarSize(overflow() > 0 ? clipSize() / (GetItemSize() * rowCount()) : 1);
  scrollbar->setValue(0);

  for (const Ref<Widget>& part : {scrollbar->foreground, scrollbar->background}) {
    if (!part) continue;
    PointerEvents& events = PointerEvents::Of(part->sceneObject());
    Rebind(events.onDrag, this, [this](Vector2) { FollowScrollBar(); });
    Rebind(events.onPress, this, [this](bool isPressed) {
      if (!isPressed) FollowScrollBar();
    });
  }

  // During a drag the routine moves the bar frame by frame; after it, the momentum events do.
  Rebind(scrollView->onDragStarted, this, [this] {
    scrollBarRoutine_.Stop();
    scrollBarRoutine_ = StartRoutine(DoUpdateScrollBar());
  });
  Rebind(scrollView->onDragFinished, this, [this] { scrollBarRoutine_.Stop(); });
  Rebind(scrollView->onStoppedMoving, this, [this] { scrollBarRoutine_.Stop(); });
  Rebind(scrollView->onMomentumMove, this, [this] { UpdateScrollBar(false); });
}

void List::UpdateScrollBar(bool directly) {
  if (!scrollbar) return;
  const float ratio = overflow() > 0 ? std::clamp(scrolled() / overflow(), 0.f, kFurthestRatio) : 0;
  const float value = directly ? ratio : Lerp(scrollbar->value(), ratio, kBarCatchUp);
  // A step covers a fifth of the gap, so without the snap the bar would creep toward 0 or 1 and
  // not come to rest there.
  scrollbar->setValue(value < kBarEndSnap ? 0 : value > 1 - kBarEndSnap ? 1 : value);
}

Routine List::DoUpdateScrollBar() {
  while (true) {
    co_yield WaitForEndOfFrame();
    UpdateScrollBar(false);
  }
}

void List::FollowScrollBar() {
  Vector3 target = scrollView->transform().localPosition();
  // With an overflow of 600, the bar at 0.5 and 120 already scrolled, 180 remain to go.
  target[axis()] += onward() * (scrollbar->value() * std::max(overflow(), 0.f) - scrolled());
  PanelSpring::Begin(uiPanel->sceneObject(), target, kBarSpringStrength).onFinished.AddOnce(this, [this] {
    scrollView->RestrictWithinBounds(false);
  });
}

void List::BindPageButtons() {
  if (btnScrollUp) Rebind(btnScrollUp->onClick, this, [this] { PageUp(); });
  if (btnScrollDn) Rebind(btnScrollDn->onClick, this, [this] { PageDown(); });
}

// Of the items, rising, with 0 for where the view's first row stands.
std::vector<float> List::ItemHeights() const {
  const float risen = scrollView->panel().offset().y - origin_->y;
  std::vector<float> heights;
  for (const Item& item : itemList) heights.push_back(item->transform().localPosition().y + risen);
  std::ranges::sort(heights);
  return heights;
}

// The first whole row becomes the last.
void List::PageUp() {
  const std::vector<float> heights = ItemHeights();
  const auto above = std::ranges::upper_bound(heights, 0.f);
  // With a clip of 400, items of 100 and rows at -30 and -130, the row at -30 is the first whole
  // one. It moves by -270 to -300, the last place in view. Without a row at or below 0 there is no
  // above[-1] to read.
  if (above != heights.begin()) TurnPage(-(clipSize() - GetItemSize() + above[-1]));
}

// The last whole row becomes the first.
void List::PageDown() {
  const std::vector<float> heights = ItemHeights();
  // In that same clip a whole row stands at -300 or higher, so of -230 and -330 the first is
  // taken, and a move of 230 brings it to 0.
  const auto last = std::ranges::lower_bound(heights, GetItemSize() - clipSize());
  if (last != heights.end()) TurnPage(-*last);
}

void List::TurnPage(float amount) {
  // A spring still running would pull against the move. The bar comes last, to show where the
  // bounds have left the list.
  scrollView->DisableSpring();
  Move(amount);
  scrollView->RestrictWithinBounds(true);
  UpdateScrollBar(true);
}

}  // namespace Orvane
