/*
 * Binds a render texture as the device's target and reads its pixels back into a texture.
 */
#include "engine/render/render_texture.h"

#include "engine/render/gl/device.h"

namespace Engine {

std::shared_ptr<Texture> RenderTexture::ReadPixels(TextureFormat format) const {
  Device& device = Device::Open();
  return device.ReadPixels(device.BindTarget(*this), format);
}

}  // namespace Engine
