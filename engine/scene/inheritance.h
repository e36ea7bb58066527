#pragma once

#include "engine/core/data_node.h"

namespace Engine {

// The description of an object with every "extends" in it, at any depth, replaced by that template's description
// overlaid with what the object says itself:
//   - components are matched by key, and their fields replaced one by one; null removes a component;
//   - children are matched by name, or by a path such as "Window/Title"; any others are appended.
DataNode ResolveInheritance(const DataNode& object);

}  // namespace Engine
