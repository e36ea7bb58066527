#pragma once

#include <array>

#include "engine/animation/animated_field_listener.h"
#include "engine/scene/parent_listener.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/anchor.h"

namespace Engine {

class Panel;
class UiRoot;

// A rectangle of the interface, and the base of panels and widgets; an object has at most one. It is laid out in, and
// takes its alpha and tint from, the nearest area above it. Sizes are in the root's units.
//
// An anchor adds a shift to the object's local position and leaves the rest of it, the offset, to whoever moves the
// object. Layout happens when a size changes, never by the frame.
class Area : public Behaviour, public ParentListener, public AnimatedFieldListener {
 public:
  static void Describe(Fields<Area>& fields);

  Vector2 size() const { return size_; }
  float width() const { return size_.x; }
  float height() const { return size_.y; }
  void setSize(Vector2 size);

  // The point of the rectangle that lies at the object's position.
  Pivot pivot() const { return pivot_; }

  // In the object's own space.
  virtual Rect localRect() const;
  // Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> worldCorners() const;
  // The upright box around the area, in another object's space.
  Rect RectIn(const Transform& space) const;
  // In pixels from the screen's bottom left.
  Vector2 screenCenter() const;

  Anchor anchor() const { return anchor_; }
  bool isAnchored() const { return anchor_ != Anchor::None; }
  // The offset becomes zero. Negative margins overhang.
  void SetAnchor(Anchor anchor, const Margins& margin = {});

  // The local position without the anchor's share.
  Vector3 offset() const { return transform().localPosition() - Vector3(anchorShift_, 0); }
  void setOffset(const Vector3& offset) { transform().setLocalPosition(offset + Vector3(anchorShift_, 0)); }
  void MoveBy(Vector2 distance) { setOffset(offset() + Vector3(distance, 0)); }

  // Both multiply the colours of everything beneath too.
  float alpha() const { return alpha_; }
  void setAlpha(float alpha);
  const Color& tint() const { return tint_; }
  void setTint(const Color& tint);
  float finalAlpha() const { return finalTint_.a; }

  // How a control looks pressed in: everything beneath is drawn scaled about the middle and moved, while transforms
  // and touch regions stay where they are.
  void SetPose(float scale, Vector2 shift);

  // Enabled, not faded out, and in a panel that its camera sees.
  bool isVisible() const;

  // A deaf area and all beneath it still stop touches, but nobody hears of them.
  void setDeaf(bool deaf) { deaf_ = deaf; }
  bool isDeaf() const;

  // Whether a touch at that point of the world lands on the area, clipping considered.
  bool Covers(const Vector3& worldPoint) const;

  // Known while the area is enabled. A panel is its own panel.
  Area* areaAbove() const { return above_; }
  Panel* panel() const { return panel_; }
  UiRoot* root() const;

  // Orders an area within its panel, and a panel among panels. Ties go by the hierarchy: later is in front.
  int depth() const { return depth_; }
  void setDepth(int depth);

  // Turned on at wake when the object has a PointerListener.
  bool touchable = false;
  float touchPadding = 0;  // widens the touch region on every side
  Vector2 touchOffset;

 protected:
  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnResized() {}
  // The final tint, the pose or the panel changed.
  virtual void OnLookChanged() {}

  bool hasSize() const { return size_ != Vector2(0); }
  const Color& finalTint() const { return finalTint_; }
  // Like the transform's, with the pose applied.
  Matrix4 posedLocalToWorld() const;

 private:
  friend class Panel;

  void OnReparented() override;
  void OnFieldAnimated() override;
  void Link();
  void Unlink();
  void LayOutIn(const Area* above);
  void LayOutBeneath();
  void SpreadLook();
  void MarkOrderChanged();
  Area* FindAbove(bool mustBeLinked) const;

  Vector2 size_;
  Pivot pivot_ = Pivot::Center;
  Anchor anchor_ = Anchor::None;
  Margins margin_;
  Vector2 anchorShift_;
  int depth_ = 0;
  float alpha_ = 1;
  Color tint_;
  bool deaf_ = false;

  // Only enabled areas are linked, and each unlinks itself when disabled.
  bool isLinked_ = false;
  Area* above_ = nullptr;
  std::vector<Area*> beneath_;
  Panel* panel_ = nullptr;

  Color finalTint_;
  float poseScale_ = 1;
  Vector2 poseShift_;
  const Area* posed_ = nullptr;  // the nearest of this and those above that has a pose
};

}  // namespace Engine
