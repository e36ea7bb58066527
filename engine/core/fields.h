/*
 * Turns a class's Describe into a TypeInfo that can load, copy and inspect its instances. TypeOf
 * runs Describe once with a Fields, which records each member with a way to locate it and a
 * kValueType table of functions that work on untyped pointers. Those functions lead back to
 * FieldTraits, which picks how to handle the type and goes through TypeOf again for a nested
 * described class. Containers recurse item by item, passing the origin or the copy map along.
 */
#pragma once

#include <limits>
#include <map>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/type_info.h"
#include "engine/core/type_name.h"

namespace Engine {

template <class T>
class Fields;

// A class with `static void Describe(Fields<T>&)`, its own or inherited.
template <class T>
concept Described = requires {
  &T::Describe;
};

// Declared early because FieldTraits calls it, while its definition needs Fields and so comes
// last.
template <class T>
const TypeInfo& TypeOf();

// How the plain values are written: [x, y, z], or one number for all axes; Euler angles; "#RRGGBB[AA]";
// [x, y, width, height].
void ReadPlain(bool& value, const DataNode& node);
void ReadPlain(float& value, const DataNode& node);
void ReadPlain(double& value, const DataNode& node);
void ReadPlain(std::string& value, const DataNode& node);
void ReadPlain(Vector2& value, const DataNode& node);
void ReadPlain(Vector3& value, const DataNode& node);
void ReadPlain(Vector4& value, const DataNode& node);
void ReadPlain(Quaternion& value, const DataNode& node);
void ReadPlain(Color& value, const DataNode& node);
void ReadPlain(Rect& value, const DataNode& node);

// How a type is read from data and copied with a template. It covers the plain values, integers, enums by member name,
// described classes, and any class with a `void Read(const DataNode&)` of its own. Specialise it for other types.
template <class T>
struct FieldTraits {
  static void Read(T& value, const DataNode& node, Object* origin) {
    // The order matters: a Read of the class's own wins even if the class is also described. Bool
    // counts as integral, so it is kept out of the integer branch to reach ReadPlain.
    if constexpr (requires { value.Read(node); }) {
      value.Read(node);
    } else if constexpr (Described<T>) {
      TypeOf<T>().Read(&value, node, origin);
    } else if constexpr (std::is_enum_v<T>) {
      value = node.AsEnum<T>();
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      // The type's own limits are the range: a uint8_t takes 0 to 255, and 300 throws instead of
      // wrapping to 44.
      value = static_cast<T>(node.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else {
      ReadPlain(value, node);
    }
  }

  static void Copy(T& to, const T& from, const CopyMap& copies) {
    // A described class that is assignable gets both steps: assignment also carries members that
    // Describe leaves out, then the type's Copy runs with `copies`, which an assignment never
    // sees. A type that fits neither test is left as it was.
    if constexpr (std::is_copy_assignable_v<T>) to = from;
    if constexpr (Described<T>) TypeOf<T>().Copy(&to, &from, copies);
  }

  // Exists for described classes only; kValueType tests for it and otherwise returns an empty
  // Reflected.
  static Reflected Enter(T& value) requires Described<T> { return {&value, &TypeOf<T>()}; }
};

template <class T>
void ReadValue(T& value, const DataNode& node, Object* origin = nullptr) {
  FieldTraits<T>::Read(value, node, origin);
}

template <class T>
T ReadValue(const DataNode& node) {
  // Value-initialised, so a number starts at zero instead of being indeterminate.
  T value{};
  ReadValue(value, node);
  return value;
}

template <class T>
struct FieldTraits<std::vector<T>> {
  static void Read(std::vector<T>& list, const DataNode& node, Object* origin) {
    // Data replaces the list rather than adding to it. If an item throws, the list keeps those
    // read so far and the one that failed.
    list.clear();
    for (const DataNode& item : node.items()) ReadValue(list.emplace_back(), item, origin);
  }

  static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
    to.resize(from.size());
    // Goes item by item, since assigning the whole vector would not hand `copies` to the items.
    for (size_t i = 0; i < from.size(); ++i) FieldTraits<T>::Copy(to[i], from[i], copies);
  }
};

template <class T, class Compare>
struct FieldTraits<std::map<std::string, T, Compare>> {
  using Map = std::map<std::string, T, Compare>;

  static void Read(Map& map, const DataNode& node, Object* origin) {
    map.clear();
    // The map orders its entries by Compare, so the file's order is lost here.
    for (const DataNode& member : node.members()) ReadValue(map[member.key()], member, origin);
  }

  static void Copy(Map& to, const Map& from, const CopyMap& copies) {
    to.clear();
    for (const auto& [key, value] : from) FieldTraits<T>::Copy(to[key], value, copies);
  }
};

template <class T>
struct FieldTraits<std::optional<T>> {
  static void Read(std::optional<T>& value, const DataNode& node, Object* origin) {
    value.reset();
    // Null in the data means empty. Anything else is read into a fresh value, so nothing of the
    // old one shows through.
    if (!node.isNull()) ReadValue(value.emplace(), node, origin);
  }

  static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
    to.reset();
    if (from) FieldTraits<T>::Copy(to.emplace(), *from, copies);
  }
};

namespace Detail {

// The pointers are cast without a check, so a caller must pair this table with a value of exactly
// type T.
template <class T>
inline constexpr ValueType kValueType{
    typeid(T),
    [](void* value, const DataNode& node, Object* origin) { ReadValue(*static_cast<T*>(value), node, origin); },
    [](void* to, const void* from, const CopyMap& copies) {
      FieldTraits<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
    },
    []([[maybe_unused]] const void* value) -> std::any {
      // A type that can't be copied gives an empty std::any.
      if constexpr (std::is_copy_constructible_v<T>) return *static_cast<const T*>(value);
      return {};
    },
    []([[maybe_unused]] void* value) -> Reflected {
      if constexpr (requires(T & typed) { FieldTraits<T>::Enter(typed); })
        return FieldTraits<T>::Enter(*static_cast<T*>(value));
      return {};
    }};

// Needs no body, as it is named only inside decltype, to deduce which class a Describe was written
// for.
template <class Declarer>
Declarer* DeclarerOf(void (*describe)(Fields<Declarer>&));

}  // namespace Detail

// What a class's Describe is given. One declaration serves loading, copying, reading by name and editor attributes.
template <class T>
class Fields {
 public:
  explicit Fields(TypeInfo& type) : type_(type) {}

  // A class with a Describe of its own begins it with this, if its base has fields.
  template <class Base>
  Fields& Inherit() {
    // Casts by way of T because a base may not sit at the start of the object; going from void*
    // straight to Base* would skip the pointer adjustment.
    type_.Inherit(TypeOf<Base>(),
                  [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); });
    return *this;
  }

  // Class is deduced apart from T because a pointer to an inherited member has the base's type.
  template <class Value, class Class, class... Attributes>
  Fields& Add(const char* name, Value Class::*member, Attributes... attributes) {
    const auto locate = [member](void* instance) -> void* { return &(static_cast<T*>(instance)->*member); };
    // Stores just the address of the value's table and doesn't call TypeOf<Value>, so a class may
    // hold a vector of its own type without re-entering its unfinished TypeInfo.
    type_.fields.push_back({name, &Detail::kValueType<Value>, locate, {std::any(std::move(attributes))...}});
    return *this;
  }

  template <class Getter>
  Fields& Property(const char* name, Getter getter) {
    type_.properties.push_back({name, [getter](void* self) { return std::any((static_cast<T*>(self)->*getter)()); }});
    return *this;
  }

  template <class Class>
  Fields& Method(const char* name, void (Class::*method)()) {
    type_.methods.push_back({name, [method](void* instance) { (static_cast<T*>(instance)->*method)(); }});
    return *this;
  }

 private:
  TypeInfo& type_;
};

template <class T>
const TypeInfo& TypeOf() {
  // Built on the first call and shared from then on. A Describe must not ask for TypeOf of its own
  // class, since that would re-enter this initialisation.
  static const TypeInfo type = [] {
    TypeInfo described{ShortTypeName(typeid(T))};
    if constexpr (Described<T>) {
      using Declarer = std::remove_pointer_t<decltype(Detail::DeclarerOf(&T::Describe))>;
      Fields<T> fields(described);
      // A class that merely inherits Describe has a Declarer other than T. That Describe can't
      // take a Fields<T>, so the base's description is inherited instead.
      if constexpr (std::is_same_v<Declarer, T>) {
        T::Describe(fields);
      } else {
        fields.template Inherit<Declarer>();
      }
    }
    return described;
  }();
  return type;
}

}  // namespace Engine
