#pragma once

#include <any>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

// How an editor is to show a field. They follow it in its declaration, are found with FieldInfo::FindAttribute, and
// change nothing while the game runs:
//   fields.Add("delay", &Spawner::delay, FloatRangeAttribute{0, 5});

struct MinMaxRangeAttribute {
  float minLimit, maxLimit;
};

namespace Orvane {

struct ConstantFieldAttribute {};
struct DisableAttribute {};
struct EnumFlagButtonAttribute {};

struct EmbedInspectorAttribute {
  bool embeded;
};

struct EnumFlagAttribute {
  std::optional<std::string> displayName;
};

struct FloatRangeAttribute {
  float minLimit, maxLimit;
};

struct IntRangeAttribute {
  int minLimit, maxLimit;
};

struct InspectorTypeEnforcerAttribute {
  std::type_index enforcedType;
};

struct PopupAttribute {
  std::vector<std::any> list;
};

// Offers the constants of that type.
struct PopupConstantsAttribute {
  std::type_index type;
};

struct ReorderableAttribute {
  std::string header;
  bool isZeroIndex = true;
  bool isSingleLine = false;
};

}  // namespace Orvane
