/*
 * Draws a model through a mesh that is fetched on first need and kept until SetModel runs.
 */
#include "engine/render/mesh_renderer.h"

namespace Engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
  fields.Inherit<Renderer>().Add("model", &MeshRenderer::model_).Add("palette", &MeshRenderer::palette_);
}

void MeshRenderer::SetModel(std::shared_ptr<const Model> model, Palette palette) {
  model_ = std::move(model);
  palette_ = std::move(palette);
  // Makes the next mesh() call ask the new model and palette.
  mesh_ = nullptr;
}

const Mesh* MeshRenderer::mesh() {
  if (!mesh_ && model_) mesh_ = model_->MeshFor(palette_);
  return mesh_.get();
}

void MeshRenderer::Draw(DrawList& list) {
  if (mesh()) list.Add(ItemFor(*mesh_, transform().localToWorld()));
}

}  // namespace Engine
