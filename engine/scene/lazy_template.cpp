/*
 * Checks a "res:" reference against Templates as the data is read but keeps just its path, so the
 * template itself is fetched when Load is called.
 */
#include "engine/scene/lazy_template.h"

#include "engine/scene/templates.h"

namespace Engine {

void LazyTemplate::Read(const DataNode& node) {
  const std::string& reference = node.AsText();
  if (!reference.starts_with(Templates::kReferencePrefix)) node.Fail("expected a template as \"res:<path>\"");
  path_ = reference.substr(Templates::kReferencePrefix.size());
  if (!Templates::Exists(path_)) node.Fail("nothing is called \"" + reference + '"');
}

Ref<SceneObject> LazyTemplate::Load() const { return path_.empty() ? nullptr : Templates::Load(path_); }

}  // namespace Engine
