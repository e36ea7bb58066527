/*
 * Keeps a ring of children on rows along the scroll axis and reuses them as the content moves.
 * Start hooks WrapContent to the panel's onClipMove, then sorts the children by position and lines
 * them up from row 0. From then on each child's local position is the record of its row, and
 * onInitializeItem fires whenever PutOnRow sets one.
 */
#include "engine/ui/scrolling/wrap_layout.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void WrapLayout::Describe(Fields<WrapLayout>& fields) {
  fields.Add("itemSize", &WrapLayout::itemSize);
  fields.Add("minIndex", &WrapLayout::minIndex).Add("maxIndex", &WrapLayout::maxIndex);
}

void WrapLayout::SortBasedOnScrollMovement() {
  if (!FindScrollView()) return;
  children_ = transform().children();
  // The y is negated so that the topmost child comes first. Children at equal positions keep their
  // order in the hierarchy.
  std::ranges::stable_sort(children_, {}, [this](const Ref<Transform>& child) {
    return scrollView_->canMoveHorizontally() ? child->localPosition().x : -child->localPosition().y;
  });
  LineUp();
}

void WrapLayout::WrapContent() {
  if (!FindScrollView() || itemSize <= 0) return;
  std::erase(children_, nullptr);
  // Everything here counts in rows.
  const int axis = scrollView_->axis(), ring = static_cast<int>(children_.size());
  const float middle = CenterOf(scrollView_->panel().RectIn(transform()))[axis] / itemSize;
  const float view = scrollView_->panel().size()[axis] / itemSize;
  const bool wraps = ring > 1 && ring > view;
  // PutOnRow fires a signal whose handlers may touch the children, so the loop goes by index,
  // holds its own reference and tests it again afterwards.
  for (size_t i = 0; i < children_.size(); ++i) {
    const Ref<Transform> child = children_[i];
    if (!child) continue;
    const int was = RoundToInt(child->localPosition()[axis] / itemSize);
    int row = was;
    while (wraps && middle - row > ring * 0.5f && HasRow(row + ring)) row += ring;
    while (wraps && row - middle > ring * 0.5f && HasRow(row - ring)) row -= ring;
    // With 5 children and the middle at row 3.2, a child on row 0 lags by more than 2.5 rows and
    // moves to row 5, if that row exists.
    if (row != was) PutOnRow(i, row);
    if (child) child->sceneObject().SetActive(std::abs(row - middle) < view / 2 + 1);
  }
}

Rect WrapLayout::bounds() const {
  const Transform& space = GetComponentInParent<ScrollView>(true)->transform();
  std::optional<Rect> box;
  for (int i = 0; i < transform().childCount(); ++i) {
    const Vector2 corner = Vector2(space.InverseTransformPoint(transform().GetChild(i).position())) - itemSize * 0.5f;
    const Rect cell{corner.x, corner.y, static_cast<float>(itemSize), static_cast<float>(itemSize)};
    box = Enclosing(box.value_or(cell), cell);
  }
  // Starting from an empty optional keeps the origin out of the box; without children the result
  // is an empty Rect.
  return box.value_or(Rect());
}

void WrapLayout::Start() {
  if (FindScrollView()) scrollView_->panel().onClipMove.Add(this, [this] { WrapContent(); });
  SortBasedOnScrollMovement();
  WrapContent();
  firstTime_ = false;
}

bool WrapLayout::FindScrollView() {
  if (!scrollView_) scrollView_ = GetComponentInParent<ScrollView>(true);
  return static_cast<bool>(scrollView_);
}

void WrapLayout::LineUp() {
  const int step = scrollView_->canMoveHorizontally() ? 1 : -1;
  for (size_t i = 0; i < children_.size(); ++i) PutOnRow(i, static_cast<int>(i) * step);
}

void WrapLayout::PutOnRow(size_t child, int row) {
  Vector3 position;
  position[scrollView_->axis()] = static_cast<float>(row) * itemSize;
  children_[child]->setLocalPosition(position);
  onInitializeItem.Fire(children_[child]->sceneObject(), static_cast<int>(child), row);
}

}  // namespace Engine
