#pragma once

#include "engine/render/model/model.h"
#include "engine/render/renderer.h"

namespace Engine {

// Shows a model, lit unless its material says otherwise.
class MeshRenderer : public Renderer {
 public:
  static void Describe(Fields<MeshRenderer>& fields);

  void SetModel(std::shared_ptr<const Model> model, Palette palette = {});

  // Null without a model.
  const Mesh* mesh();

 private:
  std::string_view defaultShader() const override { return Shader::kLit; }
  void Draw(DrawList& list) override;

  std::shared_ptr<const Model> model_;
  Palette palette_;
  std::shared_ptr<const Mesh> mesh_;
};

}  // namespace Engine
