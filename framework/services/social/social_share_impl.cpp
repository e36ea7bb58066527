/*
 * Encodes a texture as PNG, hands the bytes to StreamingAssetUtil and passes its answer on
 * unchanged.
 */
#include "framework/services/social/social_share_impl.h"

#include "engine/render/texture.h"
#include "framework/state/files/streaming_asset_util.h"

namespace Orvane {

std::string SocialShareImpl::WriteImage(const Engine::Texture& image, const std::string& filepath) const {
  return StreamingAssetUtil::WriteBytes(filepath, image.EncodePng());
}

}  // namespace Orvane
