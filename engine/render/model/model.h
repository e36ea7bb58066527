#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/render/mesh.h"

namespace Engine {

// Colours by name.
using Palette = std::map<std::string, Color, std::less<>>;

// A list of coloured solids, "models/<path>.json" or written in place; docs/models.md describes the format.
class Model {
 public:
  static constexpr std::string_view kFolder = "models";

  void Read(const DataNode& node);

  // With `overrides` in place of the model's own colours. Equal palettes share one mesh.
  std::shared_ptr<const Mesh> MeshFor(const Palette& overrides = {}) const;

 private:
  std::optional<DataNode> source_;
  mutable std::vector<std::pair<Palette, std::shared_ptr<const Mesh>>> meshes_;
};

}  // namespace Engine
