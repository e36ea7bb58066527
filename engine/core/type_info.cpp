/*
 * Finds a type's declared members by name, and loads or copies instances field by field through
 * them. An accessor takes a pointer to exactly the type that holds the list, so Inherit wraps a
 * base's accessors in the conversion from the derived type.
 */
#include "engine/core/type_info.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Info>
const Info* FindNamed(const std::vector<Info>& infos, std::string_view name) {
  // The first match wins, so of two equal names the one added earlier is found. The pointer is
  // good only until the list grows.
  const auto found = std::ranges::find(infos, name, &Info::name);
  return found == infos.end() ? nullptr : &*found;
}

template <class Info, class Accessor>
void AppendInherited(std::vector<Info>& own, const std::vector<Info>& inherited, Accessor Info::*accessor,
                     void* (*toBase)(void*)) {
  for (Info info : inherited) {
    // The old accessor is captured by value before it is replaced. Over two levels the wrappers
    // nest: the outer one converts to the direct base, the inner one to that base's own base.
    info.*accessor = [onBase = info.*accessor, toBase](void* instance) { return onBase(toBase(instance)); };
    own.push_back(std::move(info));
  }
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view name) const { return FindNamed(fields, name); }
const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const { return FindNamed(properties, name); }
const MethodInfo* TypeInfo::FindMethod(std::string_view name) const { return FindNamed(methods, name); }

void TypeInfo::ReadField(void* instance, const DataNode& member, Object* origin) const {
  if (const FieldInfo* field = FindField(member.key()))
    return field->type->read(field->locate(instance), member, origin);
  std::string known;
  for (const FieldInfo& field : fields) known += (known.empty() ? "; it has " : ", ") + field.name;
  member.Fail(name + " has no such field" + known);
}

void TypeInfo::Read(void* instance, const DataNode& node, Object* origin) const {
  for (const DataNode& member : node.members()) ReadField(instance, member, origin);
}

void TypeInfo::Copy(void* to, const void* from, const CopyMap& copies) const {
  // `locate` takes a mutable pointer, hence the cast; `copy` still gets the source as const.
  for (const FieldInfo& field : fields)
    field.type->copy(field.locate(to), field.locate(const_cast<void*>(from)), copies);
}

void TypeInfo::Inherit(const TypeInfo& base, void* (*toBase)(void*)) {
  AppendInherited(fields, base.fields, &FieldInfo::locate, toBase);
  AppendInherited(properties, base.properties, &PropertyInfo::get, toBase);
  AppendInherited(methods, base.methods, &MethodInfo::call, toBase);
}

}  // namespace Engine
