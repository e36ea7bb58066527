/*
 * Makes materials from a shader's name or from data, and lists the fields that data may set.
 */
#include "engine/render/material.h"

#include "engine/core/text.h"

namespace Engine {

Material::Material(std::string_view shaderName, std::shared_ptr<Texture> texture)
    : name(shaderName), shader(Shader::Find(shaderName)), texture(std::move(texture)) {}

// A data file wins over a shader of the same name. The file's material is named after the last
// part of its path; null means that neither exists.
std::shared_ptr<Material> Material::Load(const std::string& path) {
  if (const std::optional<DataNode> node = Resources::ReadData("materials/" + path + ".json")) {
    auto material = std::make_shared<Material>(ReadValue<Material>(*node));
    material->name = LastPathPart(path);
    return material;
  }
  return Resources::Find<Shader>(path) ? std::make_shared<Material>(path) : nullptr;
}

void Material::Describe(Fields<Material>& fields) {
  fields.Add("shader", &Material::shader)
      .Add("color", &Material::color)
      .Add("texture", &Material::texture)
      .Add("renderQueue", &Material::renderQueue_);
}

}  // namespace Engine
