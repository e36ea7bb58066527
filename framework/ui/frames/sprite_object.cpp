/*
 * Reads the sprite's pixel size on waking and turns a wanted width into a uniform scale.
 */
#include "framework/ui/frames/sprite_object.h"

namespace Orvane {

using namespace Engine;

void SpriteObject::Describe(Fields<SpriteObject>& fields) {
  fields.Add("sprite", &SpriteObject::sprite).Method("Dispose", &SpriteObject::Dispose);
}

void SpriteObject::setSize(float size) {
  size_ = size;
  SetSize(size);
}

void SpriteObject::SetSize(float size) {
  // A picture 64 pixels wide asked for 32 gets a scale of 0.5; with no known width the scale stays
  // as it is.
  if (pixelSize_.x > 0) transform().setLocalScale(Vector3(size / pixelSize_.x));
}

void SpriteObject::Wake() {
  const std::shared_ptr<Sprite>& picture = sprite->sprite;
  if (!picture) return;
  pixelsPerUnit_ = picture->pixelsPerUnit;
  pixelSize_ = {picture->rect.width, picture->rect.height};
}

}  // namespace Orvane
