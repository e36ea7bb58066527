#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

struct EnumMember {
  int value;
  std::string_view name;
};

// The values that are searched for an enum class's members. Specialise it for one that has members outside them.
template <class Enum>
struct EnumCandidates {
  using Values = std::make_integer_sequence<int, 40>;
};

namespace Detail {

// The compiler writes "... Value = Scope::Member]" for a member and "... Value = (Scope)7]" for any other value.
std::vector<EnumMember> MembersFromSignatures(std::span<const EnumMember> candidates);

template <auto Value>
constexpr const char* Signature() {
  return __PRETTY_FUNCTION__;
}

template <class Enum, int... Values>
std::vector<EnumMember> FindMembers(std::integer_sequence<int, Values...>) {
  static constexpr EnumMember kCandidates[] = {{Values, Signature<static_cast<Enum>(Values)>()}...};
  return MembersFromSignatures(kCandidates);
}

}  // namespace Detail

// The members of an enum class, by rising value.
template <class Enum>
std::span<const EnumMember> EnumMembers() {
  static const auto members = Detail::FindMembers<Enum>(typename EnumCandidates<Enum>::Values());
  return members;
}

// Empty for a value that no member has.
template <class Enum>
std::string_view EnumName(Enum value) {
  for (const EnumMember& member : EnumMembers<Enum>()) {
    if (member.value == static_cast<int>(value)) return member.name;
  }
  return {};
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (const EnumMember& member : EnumMembers<Enum>()) {
    if (member.name == name) return static_cast<Enum>(member.value);
  }
  return std::nullopt;
}

}  // namespace Engine
