/*
 * Places an asset path under the shipped folder, whether or not the data folder has a copy.
 */
#include "framework/state/files/streaming_asset_provider.h"

#include "engine/storage/files.h"

namespace Orvane {

std::string StreamingAssetProviderAos::GetRealPath(std::string_view filepath) {
  return Engine::Files::Join(Engine::Files::shippedFolder(), filepath);
}

}  // namespace Orvane
