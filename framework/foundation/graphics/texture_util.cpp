/*
 * Resamples textures pixel by pixel, and replaces the materials of a whole hierarchy with one grey
 * copy.
 */
#include "framework/foundation/graphics/texture_util.h"

#include "engine/render/renderer.h"
#include "framework/foundation/graphics/material_extension.h"

namespace Orvane::TextureUtil {

using namespace Engine;

std::shared_ptr<Texture> ScaleTexture(const Texture& source, int targetWidth, int targetHeight) {
  auto scaled = std::make_shared<Texture>(targetWidth, targetHeight, source.format(), /*mipmaps=*/true);
  for (int y = 0; y < targetHeight; ++y) {
    for (int x = 0; x < targetWidth; ++x) {
      // Samples from each pixel's corner, so a width of 4 reads u at 0, 0.25, 0.5 and 0.75, never
      // at 1.
      const Vector2 uv = Vector2(x, y) / Vector2(targetWidth, targetHeight);
      scaled->SetPixel(x, y, source.GetPixelBilinear(uv.x, uv.y));
    }
  }
  return scaled;
}

std::shared_ptr<Material> ChangeColorIntoGray(ObjectRef target) {
  const std::vector<Ref<Renderer>> renderers = target->GetComponentsInChildren<Renderer>();
  if (renderers.empty()) return nullptr;
  // The first renderer must have a material, since it is dereferenced here.
  const Material& own = *renderers.front()->sharedMaterial();
  const auto gray = MaterialExtension::CloneWithShader(own, "ORVANE/MobileGrayscaleVert");
  // All share one object, so a later change to the returned material shows on every renderer.
  for (const Ref<Renderer>& renderer : renderers) renderer->setSharedMaterial(gray);
  return gray;
}

}  // namespace Orvane::TextureUtil
