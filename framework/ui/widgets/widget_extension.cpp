#include "framework/ui/widgets/widget_extension.h"

#include "engine/render/texture.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/image.h"

namespace Orvane::WidgetExtension {

using namespace Engine;

void ChangeSprite(Image& sprite, std::string_view spriteName, bool pixelPerfect) {
  if (!sprite.atlas().Find(spriteName)) return;
  sprite.setSpriteName(spriteName);
  if (pixelPerfect) sprite.MakePixelPerfect();
}

std::shared_ptr<Texture> ToTexture2D(const Image& sprite, bool useAlpha) {
  const AtlasSprite* source = sprite.atlasSprite();
  if (!source || !source->texture()) return nullptr;

  const Texture& page = *source->texture();
  const int left = RoundToInt(source->rect.x);
  const int bottom = page.height() - RoundToInt(source->rect.yMax());
  const auto copy = std::make_shared<Texture>(RoundToInt(source->rect.width), RoundToInt(source->rect.height));
  for (int y = 0; y < copy->height(); ++y) {
    for (int x = 0; x < copy->width(); ++x) {
      const Color pixel = page.GetPixel(left + x, bottom + y);
      copy->SetPixel(x, y, useAlpha || pixel.a > 0 ? pixel : kWhite);
    }
  }
  return copy;
}

void SetText(std::span<const Ref<Label>> items, std::string_view text) {
  for (const Ref<Label>& label : items) label->setText(text);
}

}  // namespace Orvane::WidgetExtension
