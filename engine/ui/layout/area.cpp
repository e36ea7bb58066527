/*
 * Links areas into a tree that follows the object hierarchy but skips objects without an enabled
 * area, and passes size, colour, pose and panel down it. Enabling, disabling and reparenting go
 * through Link and Unlink, which keep `above_` and the matching entry in `beneath_` in step. A
 * change of size runs down through LayOutBeneath and LayOutIn, a change of look through
 * SpreadLook. MarkOrderChanged works upwards instead: it clears flags in the panel and the root,
 * which rebuild their lists when next asked.
 */
#include "engine/ui/layout/area.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/input/pointer_listener.h"
#include "engine/ui/layout/ui_root.h"

namespace Engine {
namespace {

constexpr float kLeastVisibleAlpha = 0.002f;

// Puts the pivot at the origin: Center with a size of 200 by 100 gives a corner at (-100, -50).
Rect RectAround(Pivot pivot, Vector2 size) {
  const Vector2 corner = -FractionOf(pivot) * size;
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

void Area::Describe(Fields<Area>& fields) {
  fields.Add("size", &Area::size_).Add("pivot", &Area::pivot_).Add("anchor", &Area::anchor_);
  fields.Add("margin", &Area::margin_).Add("depth", &Area::depth_);
  fields.Add("alpha", &Area::alpha_).Add("tint", &Area::tint_).Add("deaf", &Area::deaf_);
  fields.Add("touchable", &Area::touchable).Add("touchPadding", &Area::touchPadding);
  fields.Add("touchOffset", &Area::touchOffset);
  // Not for authors: the copy of an area that is laid out must know how much of its position is the anchor's.
  fields.Add("anchorShift", &Area::anchorShift_);
}

void Area::setSize(Vector2 size) {
  size = glm::max(size, Vector2(0));
  // Also ends layout early in a branch: an area whose size stays the same does not lay out those
  // beneath it.
  if (size == size_) return;
  size_ = size;
  LayOutBeneath();
}

Rect Area::localRect() const { return RectAround(pivot_, size_); }

std::array<Vector3, 4> Area::worldCorners() const {
  const Rect rect = localRect();
  const auto corner = [&](float x, float y) { return transform().TransformPoint({x, y, 0}); };
  return {corner(rect.x, rect.y), corner(rect.x, rect.yMax()), corner(rect.xMax(), rect.yMax()),
          corner(rect.xMax(), rect.y)};
}

Rect Area::RectIn(const Transform& space) const {
  std::optional<Rect> box;
  for (const Vector3& corner : worldCorners()) {
    const Vector3 point = space.InverseTransformPoint(corner);
    // The first corner seeds the box; starting from an empty rectangle would draw in the origin.
    box = Enclosing(box.value_or(Rect{point.x, point.y}), {point.x, point.y});
  }
  return *box;
}

Vector2 Area::screenCenter() const {
  const UiRoot* top = root();
  return top ? top->WorldToScreen(transform().TransformPoint({CenterOf(localRect()), 0})) : Vector2();
}

void Area::SetAnchor(Anchor anchor, const Margins& margin) {
  anchor_ = anchor;
  margin_ = margin;
  // With the old shift cleared, setOffset leaves a local position of (0, 0, z), to which LayOutIn
  // adds the new shift.
  anchorShift_ = {};
  setOffset({0, 0, offset().z});
  LayOutIn(FindAbove(false));
}

void Area::OnFieldAnimated() {
  // The clamps repeat those of setAlpha and setSize, for values that reached the fields without
  // them.
  alpha_ = Clamp01(alpha_);
  size_ = glm::max(size_, Vector2(0));
  LayOutBeneath();
  SpreadLook();
}

void Area::setAlpha(float alpha) {
  if (std::exchange(alpha_, Clamp01(alpha)) != Clamp01(alpha)) SpreadLook();
}

void Area::setTint(const Color& tint) {
  if (std::exchange(tint_, tint) != tint) SpreadLook();
}

void Area::SetPose(float scale, Vector2 shift) {
  if (scale == poseScale_ && shift == poseShift_) return;
  poseScale_ = scale;
  poseShift_ = shift;
  SpreadLook();
}

bool Area::isVisible() const { return isLinked_ && finalAlpha() >= kLeastVisibleAlpha && panel_ && panel_->isSeen(); }
bool Area::isDeaf() const { return deaf_ || (above_ && above_->isDeaf()); }

bool Area::Covers(const Vector3& worldPoint) const {
  if (const auto clip = panel_ ? panel_->worldClip() : std::nullopt; clip && !clip->Contains(worldPoint)) return false;
  const Vector3 scale = transform().lossyScale();
  // A scale of zero has no inverse that could take the point into local space.
  if (scale.x == 0 || scale.y == 0) return false;
  const Vector2 point = transform().InverseTransformPoint({Vector2(worldPoint), transform().position().z});
  const Margins padding{-touchPadding, -touchPadding, -touchPadding, -touchPadding};
  return padding.Shrink(localRect()).Contains(point - touchOffset);
}

// Climbs to the topmost area, whose panel is itself when it is a linked root. Null when the tree
// does not end in one.
UiRoot* Area::root() const { return above_ ? above_->root() : dynamic_cast<UiRoot*>(panel_); }

void Area::setDepth(int depth) {
  if (std::exchange(depth_, depth) != depth) MarkOrderChanged();
}

void Area::Wake() {
  if (GetComponent<Area>().get() != this) {
    Log::Error("\"{0}\" has more than one panel or widget; give each an object of its own.", name());
  }
  touchable |= static_cast<bool>(GetComponent<PointerListener>());
  LayOutIn(FindAbove(false));
}

void Area::OnEnable() {
  isLinked_ = true;
  Link();
  // Areas beneath may have been enabled first, and so have linked themselves further up, or to nothing.
  if (!above_) return sceneObject().Broadcast(&ParentListener::OnReparented);
  // Backwards, because OnReparented takes the other area out of this very list and moves the later
  // ones down.
  for (size_t i = above_->beneath_.size(); i-- > 0;) {
    Area* other = above_->beneath_[i];
    if (&other->sceneObject() != &sceneObject() && other->transform().IsChildOf(transform())) other->OnReparented();
  }
}

void Area::OnDisable() {
  // Comes first, while `above_` and `beneath_` can still tell MarkOrderChanged which lists go
  // stale.
  Unlink();
  // Must be false before the orphans link, or FindAbove would hand them this area again.
  isLinked_ = false;
  for (Area* orphan : std::exchange(beneath_, {})) {
    orphan->above_ = nullptr;
    orphan->sceneObject().activeInHierarchy() ? orphan->Link() : orphan->SpreadLook();
  }
  SpreadLook();
}

Matrix4 Area::posedLocalToWorld() const {
  if (!posed_) return transform().localToWorld();
  const Vector2 center = CenterOf(posed_->localRect());
  const Vector3 from = posed_->transform().TransformPoint({center, 0});
  const Vector3 to = posed_->transform().TransformPoint({center + posed_->poseShift_, 0});
  // Scales about `from` and carries it to `to`. With a scale of 0.9, no shift and the middle at x
  // = 10, the translation is 10 - 9 = 1, so 10 stays at 10 and 20 goes to 19.
  return Compose(to - from * posed_->poseScale_, {}, Vector3(posed_->poseScale_)) * transform().localToWorld();
}

void Area::OnReparented() {
  Unlink();
  Link();
}

void Area::Link() {
  above_ = FindAbove(true);
  if (above_) {
    above_->beneath_.push_back(this);
    if (sceneObject().layer() == 0) sceneObject().setLayer(above_->sceneObject().layer());
  }
  // Layout goes by the nearest enabled area, even one that is not linked yet, whereas `above_` has
  // to be linked.
  LayOutIn(FindAbove(false));
  SpreadLook();
  MarkOrderChanged();
}

void Area::Unlink() {
  // Before `above_` is cleared, since root() climbs through it.
  MarkOrderChanged();
  if (above_) std::erase(std::exchange(above_, nullptr)->beneath_, this);
}

void Area::LayOutIn(const Area* above) {
  if (!above || !isAnchored()) return;
  const AnchorRule rule = AnchorRule::Of(anchor_);
  // Taken from pivot and size, not from localRect(), which a panel moves by its clip offset:
  // anchored content would follow the clip region.
  const Rect frame = margin_.Shrink(RectAround(above->pivot_, above->size_));
  const Vector2 own = FractionOf(pivot_);
  // Read before the shift changes, since offset() subtracts the shift.
  const Vector3 kept = offset();
  // On a stretched axis the area's own pivot picks the point, so that it covers the frame: between
  // -500 and 500, a Left pivot gets a shift of -500 and a width of 1000.
  anchorShift_ = PointOf(frame, {rule.stretchesX ? own.x : rule.fraction.x, rule.stretchesY ? own.y : rule.fraction.y});
  setOffset(kept);
  setSize({rule.stretchesX ? frame.width : size_.x, rule.stretchesY ? frame.height : size_.y});
}

void Area::LayOutBeneath() {
  OnResized();
  for (Area* area : beneath_) area->LayOutIn(this);
}

void Area::SpreadLook() {
  Panel* const self = isLinked_ ? dynamic_cast<Panel*>(this) : nullptr;
  Panel* const panel = self ? self : above_ ? above_->panel_ : nullptr;
  if (panel != panel_) {
    if (panel_) panel_->isOrdered_ = false;
    if (panel) panel->isOrdered_ = false;
    panel_ = panel;
  }
  finalTint_ = (above_ ? above_->finalTint_ : kWhite) * tint_ * Color{1, 1, 1, alpha_};
  // The nearest pose replaces one further up; the two do not combine.
  posed_ = poseScale_ != 1 || poseShift_ != Vector2(0) ? this : above_ ? above_->posed_ : nullptr;
  OnLookChanged();
  for (Area* area : beneath_) area->SpreadLook();
}

void Area::MarkOrderChanged() {
  if (panel_) panel_->isOrdered_ = false;
  // An area with others beneath it may take panels along.
  if (UiRoot* top = panel_ == this || !beneath_.empty() ? root() : nullptr) top->arePanelsOrdered_ = false;
}

Area* Area::FindAbove(bool mustBeLinked) const {
  // A root nested in another root's hierarchy thus starts a tree of its own.
  if (dynamic_cast<const UiRoot*>(this)) return nullptr;
  for (const SceneObject* object = sceneObject().container(); object; object = object->container()) {
    Area* area = object->GetComponent<Area>().get();
    if (area && (mustBeLinked ? area->isLinked_ : area->enabled())) return area;
  }
  return nullptr;
}

}  // namespace Engine
