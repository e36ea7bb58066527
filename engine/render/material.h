#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Engine {

// A shader with its settings. In data it is the name of a shader, the path of "materials/<path>.json", or written in
// place: {"shader": "Sprite", "color": "#FFFFFF80", "texture": "Shapes/Glow", "renderQueue": 2900}.
class Material {
 public:
  static constexpr std::string_view kFolder = "materials";

  Material() : Material(Shader::kLit) {}
  explicit Material(std::string_view shaderName, std::shared_ptr<Texture> texture = nullptr);

  static std::shared_ptr<Material> Load(const std::string& path);
  static void Describe(Fields<Material>& fields);

  // The shader's, until one is set.
  int renderQueue() const { return renderQueue_.value_or(shader ? shader->queue : RenderQueue::kGeometry); }
  void setRenderQueue(int queue) { renderQueue_ = queue; }

  std::string name;
  std::shared_ptr<const Shader> shader;  // nothing is drawn without one
  Color color;
  std::shared_ptr<Texture> texture;

 private:
  std::optional<int> renderQueue_;
};

}  // namespace Engine
