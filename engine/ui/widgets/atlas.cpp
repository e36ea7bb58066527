/*
 * Reads the sprites from JSON into a map sorted by name, and loads their textures when asked.
 * Pointers from Find lead into the atlas, so whoever keeps one must keep the atlas alive too.
 */
#include "engine/ui/widgets/atlas.h"

namespace Engine {

void AtlasSprite::Describe(Fields<AtlasSprite>& fields) {
  fields.Add("page", &AtlasSprite::page).Add("rect", &AtlasSprite::rect).Add("size", &AtlasSprite::size);
  fields.Add("border", &AtlasSprite::border).Add("opaque", &AtlasSprite::opaque);
}

const std::shared_ptr<Texture>& AtlasSprite::texture() const {
  // The optional tells "not tried" from "failed": a null texture is remembered and not loaded
  // again.
  if (!texture_) texture_ = Resources::Load<Texture>(page);
  return *texture_;
}

std::shared_ptr<const Atlas> Atlas::Shared() {
  // Stands in for a missing atlas, so callers can use the result without a null check.
  static const auto empty = std::make_shared<Atlas>();
  const std::shared_ptr<Atlas> shipped = Resources::Load<Atlas>("sprites");
  return shipped ? shipped : empty;
}

std::shared_ptr<Atlas> Atlas::Load(const std::string& path) {
  const std::optional<DataNode> node = Resources::ReadData(path + ".json");
  if (!node) return nullptr;
  auto atlas = std::make_shared<Atlas>();
  ReadValue(atlas->sprites_, *node);
  // The name is no described field; it comes from the key.
  for (auto& [name, sprite] : atlas->sprites_) sprite.name = name;
  return atlas;
}

const AtlasSprite* Atlas::Find(std::string_view name) const {
  const auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : &found->second;
}

std::vector<std::string> Atlas::NamesStartingWith(std::string_view prefix) const {
  std::vector<std::string> names;
  // Names with a common prefix lie side by side in the map. They sort as text, so "run_10" comes
  // before "run_2".
  for (auto at = sprites_.lower_bound(prefix); at != sprites_.end() && at->first.starts_with(prefix); ++at) {
    names.push_back(at->first);
  }
  return names;
}

void SpriteName::Read(const DataNode& node) {
  text = node.isNull() ? "" : node.AsText();
  if (!text.empty() && !Atlas::Shared()->Find(text)) node.Fail("there is no sprite \"" + text + '"');
}

}  // namespace Engine
