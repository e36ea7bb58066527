#pragma once

#include "engine/ui/widgets/atlas.h"
#include "engine/ui/widgets/widget.h"

namespace Engine {

// A sprite of the atlas; without one, a rectangle of plain colour. It takes the sprite's size unless it is given one.
class Image : public Widget {
 public:
  enum class Type {
    Simple,  // stretched as a whole
    Sliced   // stretched within its border; the default for a sprite that has one
  };
  enum class Flip { None, Horizontal, Vertical, Both };

  static void Describe(Fields<Image>& fields);

  // A name that the atlas lacks draws nothing.
  const std::string& spriteName() const { return spriteName_.text; }
  void setSpriteName(std::string_view name);

  const Atlas& atlas() const;
  // Null when the atlas lacks the name.
  const AtlasSprite* atlasSprite() const;

  // Takes the sprite's own size.
  void MakePixelPerfect();

  Type type() const;

 protected:
  void Wake() override;
  void OnFill(Quads& quads) override;
  Surface surface() const override;

  // The sprite's place in its texture, flipped as it is drawn.
  Rect uvRect() const;

 private:
  void FillPart(Quads& quads, const Rect& rect, const Rect& uv) const;
  void FillSliced(Quads& quads) const;
  Color ColorAt(float y) const;

  SpriteName spriteName_;
  std::optional<Type> type_;
  Flip flip_ = Flip::None;
  float borderScale_ = 1;
  std::optional<Color> bottomColor_;  // makes a gradient, down from the widget's colour

  mutable std::shared_ptr<const Atlas> atlas_;
};

}  // namespace Engine
