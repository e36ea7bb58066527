/*
 * Copies a material, then renames the copy and changes its shader, so the material passed in keeps
 * its own.
 */
#include "framework/foundation/graphics/material_extension.h"

namespace Orvane::MaterialExtension {

using namespace Engine;

std::shared_ptr<Material> CloneWithShader(const Material& material, std::string_view shaderName) {
  auto clone = std::make_shared<Material>(material);
  clone->name += "_Clone";
  clone->shader = Shader::Find(shaderName);
  return clone;
}

}  // namespace Orvane::MaterialExtension
