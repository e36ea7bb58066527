#pragma once

#include <string>
#include <string_view>

namespace Orvane {

// What the back ends of the two file providers have in common. The base has no files.
class AssetProviderImpl {
 public:
  virtual ~AssetProviderImpl() = default;

  virtual std::string GetRealPath(std::string_view filepath) { return std::string(filepath); }
  virtual bool IsExists(std::string_view /*path*/) { return false; }
  virtual void CreateDirectory(std::string_view /*path*/) {}
  virtual void RemoveFile(std::string_view /*filepath*/) {}
  virtual void RemoveFiles(std::string_view /*path*/) {}
  virtual std::string WriteText(std::string_view filepath, std::string_view /*content*/) {
    return std::string(filepath);
  }
  virtual std::string WriteBytes(std::string_view filepath, std::string_view /*content*/) {
    return std::string(filepath);
  }
};

}  // namespace Orvane
