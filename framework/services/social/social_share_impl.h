#pragma once

#include <string>

namespace Engine {
class Texture;
}

namespace Orvane {

// The base of share back ends, and itself the one that shares nothing.
class SocialShareImpl {
 public:
  virtual ~SocialShareImpl() = default;

  virtual void Share(const Engine::Texture& /*image*/, const std::string& /*message*/, const std::string& /*title*/) {}
  virtual void Share(const std::string& /*message*/, const std::string& /*title*/) {}

  // Writes a PNG at `filepath` inside the data folder, and answers its full path.
  std::string WriteImage(const Engine::Texture& image, const std::string& filepath) const;
};

}  // namespace Orvane
