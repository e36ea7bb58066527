#pragma once

#include "engine/core/fields.h"
#include "framework/foundation/reflection/reflection_exceptions.h"
#include "framework/foundation/reflection/reflection_util.h"

// Reads by name what a class's Describe declares, private members included. A value that is not a T throws
// InvalidCastException, and an unknown name the exception that is named after the operation.
namespace Orvane::ObjectExtension {
namespace Detail {

// A behaviour is read as the class that it really is.
template <class T>
Engine::Reflected Reflect(T& object) {
  if constexpr (std::is_convertible_v<T&, Engine::Reflected>) {
    return object;
  } else if constexpr (requires { object.reflected(); }) {
    return object.reflected();
  } else {
    return {&object, &Engine::TypeOf<T>()};
  }
}

std::any ReadField(Engine::Reflected object, std::string_view name);
std::any ReadProperty(Engine::Reflected object, std::string_view name);
std::any ReadFieldOrProperty(Engine::Reflected object, std::string_view name);
std::any ReadNested(Engine::Reflected object, std::string_view path);

}  // namespace Detail

template <class T>
T GetField(auto&& obj, std::string_view name) {
  return ReflectionUtil::Cast<T>(Detail::ReadField(Detail::Reflect(obj), name));
}

template <class T>
T GetProperty(auto&& obj, std::string_view name) {
  return ReflectionUtil::Cast<T>(Detail::ReadProperty(Detail::Reflect(obj), name));
}

template <class T>
T GetFieldOrProperty(auto&& obj, std::string_view name) {
  return ReflectionUtil::Cast<T>(Detail::ReadFieldOrProperty(Detail::Reflect(obj), name));
}

// "a.b.c". The way leads through fields that hold or refer to a described class, and through properties that give an
// Engine::Reflected.
template <class T>
T GetNestedObject(auto&& obj, std::string_view path) {
  return ReflectionUtil::Cast<T>(Detail::ReadNested(Detail::Reflect(obj), path));
}

// The built-in integer and floating-point types; neither bool, char nor BigInteger.
bool IsNumbericType(const std::type_info& type);
inline bool IsNumbericType(const std::any& obj) { return IsNumbericType(obj.type()); }

}  // namespace Orvane::ObjectExtension
