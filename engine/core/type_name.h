#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// "Orvane::TaskManager"
std::string TypeName(const std::type_info& type);

// "TaskManager": without namespaces and enclosing classes.
std::string ShortTypeName(const std::type_info& type);

}  // namespace Engine
