#include "engine/render/shader_warming.h"

#include <vector>

#include "engine/render/gl/device.h"

namespace Engine {
namespace {

struct Use {
  std::string_view shader;
  int width = 0, height = 0;  // of its texture; none when 0
};

// The shaders that differ in more than their culling and lighting, each with textures whose sides are powers of two
// and not, since a software renderer writes one program for each of those.
std::vector<Use> Uses() {
  constexpr std::string_view kUntextured[] = {Shader::kLit, Shader::kUi, Shader::kBackdrop, Shader::kSprite,
                                              Shader::kAdditive};
  constexpr std::string_view kTextured[] = {Shader::kUi, Shader::kBackdrop, Shader::kSprite, Shader::kAdditive};
  std::vector<Use> uses;
  for (const std::string_view shader : kUntextured) uses.push_back({shader});
  for (const std::string_view shader : kTextured) {
    for (const auto& [width, height] : {std::pair{2, 2}, {3, 3}, {2, 3}, {3, 2}})
      uses.push_back({shader, width, height});
  }
  return uses;
}

}  // namespace

void WarmShader(Device& device, int64_t step) {
  static const std::vector<Use> uses = Uses();
  if (step >= std::ssize(uses)) return;
  const Use& use = uses[step];
  const Material material(use.shader, use.width > 0 ? std::make_shared<Texture>(use.width, use.height) : nullptr);
  Mesh point;
  point.AddQuad({}, {}, {}, {});

  const DrawList::Entry entry{.item = {&point, &material}};
  const DrawList::Entry* entries[] = {&entry};
  const DrawList::Batch batches[] = {entries};
  device.Warm(batches, step == std::ssize(uses) - 1);
}

}  // namespace Engine
