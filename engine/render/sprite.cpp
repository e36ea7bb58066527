/*
 * Makes sprites either from a bare texture path, covering the whole texture, or from data that may
 * narrow the rect and set pivot and scale.
 */
#include "engine/render/sprite.h"

namespace Engine {
namespace {

Rect WholeOf(const Texture& texture) {
  return {0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::string& texturePath) {
  const std::shared_ptr<Texture> texture = Resources::Find<Texture>(texturePath);
  // The pivot and pixelsPerUnit keep their defaults.
  return texture ? std::make_shared<Sprite>(Sprite{texture, WholeOf(*texture)}) : nullptr;
}

void Sprite::Read(const DataNode& node) {
  node.AllowOnly({"texture", "rect", "pivot", "pixelsPerUnit"});
  ReadValue(texture, node["texture"]);
  if (!texture) node.Fail("a sprite needs a texture");
  // The texture has to be read before this, as its size is the default rect, which the next line
  // may replace.
  rect = WholeOf(*texture);
  if (const auto value = node.Find("rect")) ReadValue(rect, *value);
  if (const auto value = node.Find("pivot")) ReadValue(pivot, *value);
  if (const auto value = node.Find("pixelsPerUnit")) ReadValue(pixelsPerUnit, *value);
  if (pixelsPerUnit <= 0) node.Fail("pixelsPerUnit must be above 0");
}

}  // namespace Engine
