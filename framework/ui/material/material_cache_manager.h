#pragma once

#include <unordered_map>

#include "engine/render/renderer.h"
#include "framework/foundation/singletons/singleton_mb.h"

namespace Orvane {

// Changes how an object looks by putting one clone of its material, with another shader, on all its renderers. An
// object without renderers is left alone. Revert an object before it is destroyed: nothing else forgets it.
class MaterialCacheManager : public SingletonMB<MaterialCacheManager> {
 public:
  using Target = Engine::Ref<Engine::SceneObject>;

  static constexpr std::string_view SHADER_GRAY_ALPHA = "ORVANE/MobileGrayAlpha";
  static constexpr std::string_view SHADER_GRAY_SCALE_VERT = "ORVANE/MobileGrayscaleVert";
  static constexpr std::string_view SHADER_WHITE = "ORVANE/MobileWhite";
  static constexpr std::string_view SHADER_UNLIT_ALPHA = "ORVANE/UnlitAlpha";
  static constexpr std::string_view SHADER_TINT = "ORVANE/UnlitTint";

  void SetGray(Target target);
  void SetBrightness(Target target, float rate);
  void SetWhite(Target target, float alpha);
  void SetTint(Target target, const Engine::Color& color);

  // Keeps the shader of a look that the target already has. From 1 up the target's own material shows.
  void SetAlpha(Target target, float alpha);

  void RevertMaterial(Target target);

  // True if it made a new clone. The renderers are those under the target now, and stay so until it is reverted.
  bool RegisterMaterial(Target target, std::string_view shaderName);
  void SetMaterial(Target target, const std::shared_ptr<Engine::Material>& mat);

 private:
  struct Registration {
    struct Dressed {
      Engine::Ref<Engine::Renderer> renderer;
      std::shared_ptr<Engine::Material> origin;
    };

    void Restore() const;

    std::vector<Dressed> renderers;
    std::shared_ptr<Engine::Material> clone;
  };

  // Puts the clone on and answers it; null for a target without renderers.
  Engine::Material* Dress(Target target, std::string_view shaderName);

  std::unordered_map<Target, Registration> registrations_;
};

}  // namespace Orvane
