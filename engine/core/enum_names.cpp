/*
 * Cuts the member's name out of each compiler signature and drops candidates whose value has no
 * member.
 */
#include "engine/core/enum_names.h"

namespace Engine::Detail {

std::vector<EnumMember> MembersFromSignatures(std::span<const EnumMember> candidates) {
  std::vector<EnumMember> members;
  for (auto [value, text] : candidates) {
    text.remove_suffix(1);
    // "Scope::Member" leaves "Member", while "(Scope)7" leaves "7", which the digit test below
    // rejects.
    text.remove_prefix(text.find_last_of(": )") + 1);
    const bool isNumber = text.front() == '-' || (text.front() >= '0' && text.front() <= '9');
    if (!isNumber) members.push_back({value, text});
  }
  return members;
}

}  // namespace Engine::Detail
