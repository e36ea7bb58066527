#pragma once

#include "engine/render/texture.h"
#include "engine/ui/widgets/widget.h"

namespace Engine {

// A whole texture, such as a download or a frame of video. It draws nothing without one.
class TextureImage : public Widget {
 public:
  static void Describe(Fields<TextureImage>& fields);

  const std::shared_ptr<Texture>& mainTexture() const { return texture_; }
  void setMainTexture(std::shared_ptr<Texture> texture);

 protected:
  void OnFill(Quads& quads) override;
  Surface surface() const override;

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace Engine
