/*
 * Supplies shaders by name, from a built-in table or else from a JSON file, as sets of features
 * for the device to turn into programs. Built-in names are tried first, so a file with one of
 * those names is never read.
 */
#include "engine/render/shader.h"

namespace Engine {
namespace {

// Overrides three settings and keeps the rest of what is passed. Blended surfaces come after the
// solids and write no depth, so they do not hide what is drawn behind them later.
Shader Blended(BlendMode blend, Shader shader) {
  shader.blend = blend;
  shader.queue = RenderQueue::kTransparent;
  shader.depthWrite = false;
  return shader;
}

std::optional<Shader> BuiltIn(std::string_view name) {
  if (name == Shader::kLit) return Shader{.lit = true};
  if (name == Shader::kUnlit) return Shader{};
  if (name == Shader::kTransparent) return Blended(BlendMode::Alpha, {.lit = true});
  if (name == Shader::kGlow) return Blended(BlendMode::Additive, {});
  if (name == Shader::kSprite) return Blended(BlendMode::Alpha, {.twoSided = true});
  if (name == Shader::kAdditive) return Blended(BlendMode::Additive, {.twoSided = true});
  if (name == Shader::kUi) return Blended(BlendMode::Alpha, {.twoSided = true, .depthTest = false});
  if (name == Shader::kBackdrop) {
    // Stays opaque and is drawn first; as it writes no depth, everything after it can cover it.
    return Shader{.queue = RenderQueue::kBackground, .twoSided = true, .depthTest = false, .depthWrite = false};
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<Shader> Shader::Load(const std::string& name) {
  std::optional<Shader> shader = BuiltIn(name);
  if (!shader) {
    const std::optional<DataNode> node = Resources::ReadData("shaders/" + name + ".json");
    // Null tells the caller that no such shader exists.
    if (!node) return nullptr;
    shader = ReadValue<Shader>(*node);
  }
  // Set here for both sources, since the name is not among the described fields.
  shader->name = name;
  return std::make_shared<Shader>(*shader);
}

void Shader::Describe(Fields<Shader>& fields) {
  fields.Add("queue", &Shader::queue)
      .Add("blend", &Shader::blend)
      .Add("lit", &Shader::lit)
      .Add("twoSided", &Shader::twoSided)
      .Add("depthTest", &Shader::depthTest)
      .Add("depthWrite", &Shader::depthWrite)
      .Add("gray", &Shader::gray)
      .Add("silhouette", &Shader::silhouette)
      .Add("outline", &Shader::outline);
}

}  // namespace Engine
