/*
 * Defines the replaceable back end for persistent files: a base whose reads find nothing, the
 * implementation that works on the data folder, and a static holder through which callers reach
 * the current one.
 */
#pragma once

#include <memory>
#include <optional>

#include "framework/state/files/asset_provider_impl.h"

namespace Orvane {

class PersistentAssetProviderImpl : public AssetProviderImpl {
 public:
  // std::nullopt means that nothing was read, which differs from an engaged but empty string.
  virtual std::optional<std::string> ReadText(std::string_view /*filepath*/) { return std::nullopt; }
  virtual std::optional<std::string> ReadBytes(std::string_view /*filepath*/) { return std::nullopt; }
  virtual std::string CopyToStreamingAssets(std::string_view filepath) { return std::string(filepath); }
};

// The files of the data folder. A failed write is reported to analytics, and returns the real path all the same.
class PersistentAssetProviderStroage : public PersistentAssetProviderImpl {
 public:
  std::string GetRealPath(std::string_view filepath) override;
  bool IsExists(std::string_view path) override;
  void CreateDirectory(std::string_view path) override;
  void RemoveFile(std::string_view filepath) override;
  void RemoveFiles(std::string_view path) override;
  std::optional<std::string> ReadText(std::string_view filepath) override;
  std::optional<std::string> ReadBytes(std::string_view filepath) override;
  std::string WriteText(std::string_view filepath, std::string_view content) override;
  std::string WriteBytes(std::string_view filepath, std::string_view content) override;
};

// PersistentAssetProvider::impl->IsExists(path)
struct PersistentAssetProvider {
  // Owns the back end, and being inline is one object for the whole program. Assigning another
  // destroys the previous one, so don't keep raw pointers to it. Callers dereference it directly,
  // so it must not be null.
  static inline std::unique_ptr<PersistentAssetProviderImpl> impl = std::make_unique<PersistentAssetProviderStroage>();
};

}  // namespace Orvane
