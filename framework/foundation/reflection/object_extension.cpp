/*
 * Reads a field or property by name from a described object and returns it in a std::any, which
 * the header's templates then cast. ReadNested walks a dotted path by recursion: Enter goes one
 * object further for each part before a dot, and ReadFieldOrProperty reads the last part.
 */
#include "framework/foundation/reflection/object_extension.h"

#include "engine/core/format.h"
#include "engine/core/ref.h"
#include "framework/foundation/reflection/number_types.h"

namespace Orvane::ObjectExtension {

using namespace Engine;

namespace {

// A field is entered through its address in the object, whereas a property has to give a value
// that already is a Reflected.
Reflected Enter(Reflected object, std::string_view name) {
  const FieldInfo* field = object.type->FindField(name);
  const Reflected inner = field ? field->type->enter(field->locate(object.instance))
                                : ReflectionUtil::Cast<Reflected>(Detail::ReadFieldOrProperty(object, name));
  if (!inner) throw DeadReference(Format("'{0}' of the object '{1}' leads to no object.", name, object.type->name));
  return inner;
}

}  // namespace

std::any Detail::ReadField(Reflected object, std::string_view name) {
  if (const FieldInfo* field = object.type->FindField(name)) return field->type->get(field->locate(object.instance));
  throw FieldNotFoundException(
      Format("Couldn't find a field with the name of '{0}' inside of the object '{1}'", name, object.type->name));
}

std::any Detail::ReadProperty(Reflected object, std::string_view name) {
  if (const PropertyInfo* property = object.type->FindProperty(name)) return property->get(object.instance);
  throw PropertyNotFoundException(
      Format("Couldn't find a property with the name of '{0}' inside of the object '{1}'", name, object.type->name));
}

std::any Detail::ReadFieldOrProperty(Reflected object, std::string_view name) {
  // A field hides a property of the same name.
  if (object.type->FindField(name)) return ReadField(object, name);
  if (object.type->FindProperty(name)) return ReadProperty(object, name);
  throw PropertyOrFieldNotFoundException(
      Format("Couldn't find a filed nor a property with the name of '{0}' inside of the object '{1}'", name,
             object.type->name));
}

std::any Detail::ReadNested(Reflected object, std::string_view path) {
  const size_t dot = path.find('.');
  if (dot == path.npos) return ReadFieldOrProperty(object, path);
  // For "a.b.c" this enters a and reads "b.c" from there, which enters b and reads c.
  return ReadNested(Enter(object, path.substr(0, dot)), path.substr(dot + 1));
}

bool IsNumbericType(const std::type_info& type) {
  // The visitor does nothing, because the result of VisitNumberType already tells whether the type
  // is in its list.
  return VisitNumberType(type, [](auto) {});
}

}  // namespace Orvane::ObjectExtension
