#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace Engine {

// A component that shows its object while it is enabled.
class Renderer : public Behaviour, public DrawSource {
 public:
  static void Describe(Fields<Renderer>& fields);

  // Others may use this one too. Null stands for the default of the renderer's kind, so the answer is never null.
  const std::shared_ptr<Material>& sharedMaterial();
  void setSharedMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  // A copy for this renderer alone, made on first use, which then is its shared material.
  Material& material();

  // How the interface shows a renderer among its widgets. It holds for as long as the renderer is beneath the stage.
  struct Staging {
    Ref<Transform> stage;
    bool isShown = true;
    int renderQueue = 0;
    std::optional<Rect> clip;
  };
  Staging staging;

  Color color;  // a tint that, unlike a material's, still lets copies be drawn in one call
  int sortingOrder = 0;
  PropertyBlock properties;

 protected:
  void OnEnable() override { StartDrawing(); }
  void OnDisable() override { StopDrawing(); }

  virtual std::string_view defaultShader() const { return Shader::kSprite; }
  virtual void Draw(DrawList& list) = 0;

  // An item with this renderer's material and settings.
  DrawItem ItemFor(const Mesh& mesh, const Matrix4& localToWorld);

 private:
  void Submit(DrawList& list) final;
  bool isStaged() const { return staging.stage && transform().IsChildOf(*staging.stage); }

  std::shared_ptr<Material> material_;
  std::weak_ptr<Material> ownCopy_;
  uint64_t lastList_ = 0;  // that it was drawn into
};

}  // namespace Engine
