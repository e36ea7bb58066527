#pragma once

#include <optional>

#include "engine/render/property_block.h"
#include "engine/render/shader.h"

namespace Engine {

// The GL program for one choice of features. It does as little as it can for each pixel, which is what counts on a
// software renderer: all shading happens at the vertices.
class Program {
 public:
  enum Attribute { kPosition, kUv, kColor, kNormal, kRow0, kRow1, kRow2, kTint };

  struct Features {
    static Features Of(const Shader& shader, bool textured);
    auto operator<=>(const Features&) const = default;

    bool textured, gray, silhouette, outline;
    bool counting = false;  // adds one in 255 to the red of every pixel that it reaches, whatever it would draw
  };

  // Throws std::runtime_error when the driver refuses it.
  explicit Program(Features features);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  unsigned name() const { return name_; }

  // Of the program in use. What it already holds is not given again.
  void SetUniforms(const Matrix4& worldToClip, bool lit, const PropertyBlock* properties) const;

 private:
  unsigned name_;
  int worldToClip_, lit_, outlineSize_, outlineColor_;
  mutable std::optional<Matrix4> worldToClipSet_;
  mutable std::optional<bool> litSet_;
};

}  // namespace Engine
