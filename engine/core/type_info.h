#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/data_node.h"
#include "engine/core/object.h"

namespace Engine {

struct TypeInfo;

// While a template is copied: each object inside the original, and its counterpart inside the copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

// An instance together with the description of its type.
struct Reflected {
  explicit operator bool() const { return instance != nullptr; }

  void* instance = nullptr;
  const TypeInfo* type = nullptr;
};

// What can be done with any value of one C++ type. `origin` is the object that references are resolved from, if any.
struct ValueType {
  const std::type_info& id;
  void (*read)(void* value, const DataNode& node, Object* origin);
  void (*copy)(void* to, const void* from, const CopyMap& copies);
  std::any (*get)(const void* value);  // empty for a type that cannot be copied
  Reflected (*enter)(void* value);     // what a described value, or a reference to one, leads to
};

// A data member: loaded from data, copied with its template, and readable by name.
struct FieldInfo {
  template <class Attribute>
  const Attribute* FindAttribute() const {
    for (const std::any& attribute : attributes) {
      if (const auto* found = std::any_cast<Attribute>(&attribute)) return found;
    }
    return nullptr;
  }

  std::string name;
  const ValueType* type;
  std::function<void*(void* instance)> locate;
  std::vector<std::any> attributes;
};

// A computed value, readable by name. It is neither loaded nor copied.
struct PropertyInfo {
  std::string name;
  std::function<std::any(void* instance)> get;
};

// An operation without arguments that data may name, as a button's action or a clip's event.
struct MethodInfo {
  std::string name;
  std::function<void(void* instance)> call;
};

// What a class's Describe declares. Every `instance` points to exactly that class.
struct TypeInfo {
  const FieldInfo* FindField(std::string_view name) const;
  const PropertyInfo* FindProperty(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;

  // Sets the field that `member` is keyed by, or fails on an unknown one.
  void ReadField(void* instance, const DataNode& member, Object* origin) const;

  // Fields that `node` lacks keep their values.
  void Read(void* instance, const DataNode& node, Object* origin) const;
  void Copy(void* to, const void* from, const CopyMap& copies) const;

  // Takes over the declarations of a base class, which `toBase` finds inside an instance.
  void Inherit(const TypeInfo& base, void* (*toBase)(void*));

  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<PropertyInfo> properties;
  std::vector<MethodInfo> methods;
};

}  // namespace Engine
