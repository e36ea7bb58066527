#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/resources.h"

namespace Engine {

// Lower queues are drawn first. Within a queue, solids go from near to far; the rest follows by sorting order, then
// from far to near.
namespace RenderQueue {
inline constexpr int kBackground = 1000, kGeometry = 2000, kTransparent = 3000;
}

enum class BlendMode { Opaque, Alpha, Additive };

// How triangles become pixels. A shader is a choice of features, from which the device writes the cheapest program.
// The colour drawn is that of the vertex, the renderer, the material and its texture, multiplied.
struct Shader {
  // The built-in shaders. Any other name is that of a file, "shaders/<name>.json".
  static constexpr std::string_view kLit = "Lit";                  // solid, and shaded by the way each face points
  static constexpr std::string_view kUnlit = "Unlit";              // solid
  static constexpr std::string_view kTransparent = "Transparent";  // shaded, and blended by alpha
  static constexpr std::string_view kGlow = "Glow";                // a solid's front faces, added to what lies behind
  static constexpr std::string_view kSprite = "Sprite";            // two-sided, and blended by alpha
  static constexpr std::string_view kAdditive = "Additive";        // two-sided, and added
  static constexpr std::string_view kUi = "UI";                    // blended over everything before it
  static constexpr std::string_view kBackdrop = "Backdrop";        // the same, but cheaper: it ignores alpha

  static constexpr std::string_view kFolder = "shaders";

  // Null when there is none of that name.
  static std::shared_ptr<const Shader> Find(std::string_view name) { return Resources::Load<Shader>(name); }

  static std::shared_ptr<Shader> Load(const std::string& name);
  static void Describe(Fields<Shader>& fields);

  std::string name;
  int queue = RenderQueue::kGeometry;
  BlendMode blend = BlendMode::Opaque;
  bool lit = false;
  bool twoSided = false;
  bool depthTest = true;  // without it, solids drawn later by the same camera stand in front of all earlier ones
  bool depthWrite = true;
  bool gray = false;        // drains the colour
  bool silhouette = false;  // white, keeping only the alpha
  bool outline = false;     // rims the texture's shape: "_OutlineSize" texels of "_OutlineColor"
};

}  // namespace Engine
