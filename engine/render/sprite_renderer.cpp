/*
 * Builds one quad for the sprite on each Draw, so a changed rect, pivot or scale shows the next
 * time. The quad is laid out in world units around the pivot, and a matrix places it.
 */
#include "engine/render/sprite_renderer.h"

namespace Engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
  fields.Inherit<Renderer>().Add("sprite", &SpriteRenderer::sprite).Add("billboard", &SpriteRenderer::billboard);
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite || !sprite->texture) return;
  const Vector2 origin(sprite->rect.x, sprite->rect.y), size(sprite->rect.width, sprite->rect.height);
  const Vector2 textureSize(sprite->texture->width(), sprite->texture->height());
  // With a 32 by 32 rect, pivot (0.5, 0) and 32 pixels per unit, corner (1, 1) lies at (0.5, 1).
  const auto corner = [&](Vector2 at) {
    return Vertex{{(at - sprite->pivot) * size / sprite->pixelsPerUnit, 0}, (origin + at * size) / textureSize};
  };
  quad_.Clear();
  quad_.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));

  DrawItem item = ItemFor(quad_, transform().localToWorld());
  if (billboard) {
    item.localToWorld = Compose(transform().position(), list.rotation(), transform().lossyScale());
  }
  item.texture = sprite->texture.get();
  list.Add(item);
}

}  // namespace Engine
