#include "engine/render/shader_warming.h"

#include "engine/render/gl/device.h"

namespace Engine {
namespace {

struct Use {
  std::string_view shader;
  bool textured;
};

// Those that differ in more than their culling and lighting.
constexpr Use kUses[] = {{Shader::kLit, false},     {Shader::kUi, true},        {Shader::kUi, false},
                         {Shader::kBackdrop, true}, {Shader::kBackdrop, false}, {Shader::kSprite, true},
                         {Shader::kSprite, false},  {Shader::kAdditive, true},  {Shader::kAdditive, false}};

}  // namespace

void WarmShader(Device& device, int64_t step) {
  if (step >= std::ssize(kUses)) return;
  const Material material(kUses[step].shader, kUses[step].textured ? std::make_shared<Texture>(2, 2) : nullptr);
  Mesh point;
  point.AddQuad({}, {}, {}, {});

  const DrawList::Entry entry{.item = {&point, &material}};
  const DrawList::Entry* entries[] = {&entry};
  const DrawList::Batch batches[] = {entries};
  const PixelRect screen = device.BindScreen();
  device.Draw({screen, screen, Matrix4(1)}, batches);
}

}  // namespace Engine
