/*
 * Draws a whole texture over the widget's drawing rectangle, in the widget's colour.
 */
#include "engine/ui/widgets/texture_image.h"

namespace Engine {

void TextureImage::Describe(Fields<TextureImage>& fields) {
  fields.Inherit<Widget>().Add("texture", &TextureImage::texture_);
}

void TextureImage::setMainTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  // Widget asks for the surface only while placing its quads, so a new texture needs this to be
  // seen.
  MarkAsChanged();
}

void TextureImage::OnFill(Quads& quads) {
  if (texture_) quads.Add(drawingRect(), {0, 0, 1, 1}, color(), color());
}

Widget::Surface TextureImage::surface() const {
  return {texture_.get(), texture_ && texture_->format() == TextureFormat::RGB24};
}

}  // namespace Engine
