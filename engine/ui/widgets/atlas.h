#pragma once

#include <map>
#include <memory>

#include "engine/core/resources.h"
#include "engine/render/texture.h"
#include "engine/ui/layout/anchor.h"

namespace Engine {

// One picture of the atlas.
class AtlasSprite {
 public:
  static void Describe(Fields<AtlasSprite>& fields);

  // The texture that holds it, loaded on first use; null when that fails.
  const std::shared_ptr<Texture>& texture() const;

  std::string name;
  std::string page;     // the texture's path
  Rect rect;            // pixels from the texture's top left
  Vector2 size;         // as drawn, in interface units
  Margins border;       // what slicing does not stretch, in interface units
  bool opaque = false;  // in every pixel

 private:
  mutable std::optional<std::shared_ptr<Texture>> texture_;
};

// Every sprite of the interface, by name. Small ones share textures, and large ones have their own.
class Atlas {
 public:
  // Empty when no sprites are shipped.
  static std::shared_ptr<const Atlas> Shared();

  // For Resources: "<path>.json", an object of sprites by name.
  static std::shared_ptr<Atlas> Load(const std::string& path);

  // Null when there is none.
  const AtlasSprite* Find(std::string_view name) const;

  // Sorted.
  std::vector<std::string> NamesStartingWith(std::string_view prefix) const;

 private:
  std::map<std::string, AtlasSprite, std::less<>> sprites_;
};

// A field that names a sprite, or none. A name in data that the atlas lacks is an error.
struct SpriteName {
  void Read(const DataNode& node);

  std::string text;
};

}  // namespace Engine
