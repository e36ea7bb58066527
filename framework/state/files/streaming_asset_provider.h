/*
 * Puts access to the shipped assets behind a virtual interface, so that a platform can supply its
 * own class. Calls go through the shared `impl`, and the concrete class passes them on to the
 * static functions of StreamingAssetUtil, except for the real path, which it works out itself.
 */
#pragma once

#include <memory>

#include "framework/state/files/asset_provider_impl.h"
#include "framework/state/files/streaming_asset_util.h"

namespace Orvane {

class StreamingAssetProviderImpl : public AssetProviderImpl {
 public:
  using LocationType = StreamingAssetUtil::LocationType;

  // Rests on GetLocations, so overriding that one method changes both answers together.
  bool IsExists(std::string_view path) override { return GetLocations(path) != LocationType::None; }
  virtual LocationType GetLocations(std::string_view /*path*/) { return LocationType::None; }
  virtual std::optional<std::string> ReadText(std::string_view /*filepath*/, bool /*clean*/) { return std::nullopt; }
  virtual std::optional<std::string> ReadBytes(std::string_view /*filepath*/, bool /*clean*/) { return std::nullopt; }
  // Copies nothing and gives the caller's path back, also for StreamingAssetProviderAos, which
  // does not override it.
  virtual std::string CopyToPersistentAssets(std::string_view filepath) { return std::string(filepath); }
};

// Behaves as StreamingAssetUtil does; the real path is that of the shipped file.
class StreamingAssetProviderAos : public StreamingAssetProviderImpl {
 public:
  std::string GetRealPath(std::string_view filepath) override;
  LocationType GetLocations(std::string_view path) override { return Util::GetLocations(path); }
  void CreateDirectory(std::string_view path) override { Util::CreateDirectory(path); }
  void RemoveFile(std::string_view filepath) override { Util::RemoveFile(filepath); }
  void RemoveFiles(std::string_view path) override { Util::RemoveFiles(path); }
  std::optional<std::string> ReadText(std::string_view filepath, bool clean) override {
    return Util::ReadText(filepath, clean);
  }
  std::optional<std::string> ReadBytes(std::string_view filepath, bool clean) override {
    return Util::ReadBytes(filepath, clean);
  }
  std::string WriteText(std::string_view filepath, std::string_view content) override {
    return Util::WriteText(filepath, content);
  }
  std::string WriteBytes(std::string_view filepath, std::string_view content) override {
    return Util::WriteBytes(filepath, content);
  }

 private:
  using Util = StreamingAssetUtil;
};

struct StreamingAssetProvider {
  using LocationType = StreamingAssetUtil::LocationType;

  // One instance serves the whole program, since the member is inline. It is built during static
  // initialization, and assigning another implementation redirects later calls.
  static inline std::unique_ptr<StreamingAssetProviderImpl> impl = std::make_unique<StreamingAssetProviderAos>();
};

}  // namespace Orvane
