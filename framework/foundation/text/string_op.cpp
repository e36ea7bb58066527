/*
 * Edits text held as UTF-16, converting from UTF-8 on each append and back in ToString. The
 * editing methods return the instance, so that calls chain. The instance from i() is kept for each
 * thread and emptied on each call, so a chain has to be turned into a string before the same
 * thread calls i() again.
 */
#include "framework/foundation/text/string_op.h"

#include <clocale>
#include <cwctype>
#include <stdexcept>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "framework/foundation/text/utf16.h"

namespace Orvane {
namespace {

constexpr std::u16string_view kWhiteSpace =
    u" \t\n\v\f\r\x85\xA0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A\u2028\u2029\u202F"
    u"\u205F\u3000";

// Unicode's case rules, whatever the process locale says.
locale_t CaseRules() {
  // Created once and kept for the whole run; the plain "C" rules step in if the system has no
  // C.UTF-8 locale.
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  static const locale_t rules = unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
  return rules;
}

}  // namespace

StringOp& StringOp::i() {
  static const std::thread::id singletonThread = std::this_thread::get_id();
  const bool isOwner = std::this_thread::get_id() == singletonThread;
  if (!isOwner) Engine::Log::Error("Execute from another thread.");
  // Built on a thread's first call only, so the capacity is chosen once, while the error above is
  // logged on every call from another thread.
  thread_local StringOp instance = isOwner ? large() : small();
  instance.setLength(0);
  return instance;
}

std::string StringOp::ToString() const { return ToUtf8(builder_); }

StringOp& StringOp::operator+(const Engine::FormatArgument& value) {
  builder_ += ToUtf16(value.Text());
  return *this;
}

StringOp& StringOp::Remove(size_t startIndex, size_t length) {
  // The start is checked first, so that the subtraction cannot wrap below zero.
  if (startIndex > Length() || length > Length() - startIndex) throw std::out_of_range("The text is not that long.");
  builder_.erase(startIndex, length);
  return *this;
}

StringOp& StringOp::Replace(std::string_view oldValue, std::string_view newValue) {
  // The search runs on a UTF-8 copy, which is complete before the buffer is emptied and refilled.
  const std::string replaced = Engine::ReplaceAll(ToString(), oldValue, newValue);
  setLength(0);
  return *this + replaced;
}

StringOp& StringOp::ToLower() {
  // Works unit by unit, so the length stays the same and characters stored as surrogate pairs keep
  // their case.
  for (char16_t& unit : builder_) unit = static_cast<char16_t>(towlower_l(unit, CaseRules()));
  return *this;
}

StringOp& StringOp::ToUpper() {
  for (char16_t& unit : builder_) unit = static_cast<char16_t>(towupper_l(unit, CaseRules()));
  return *this;
}

StringOp& StringOp::TrimStart() {
  if (const size_t first = builder_.find_first_not_of(kWhiteSpace); first != builder_.npos) builder_.erase(0, first);
  return *this;
}

StringOp& StringOp::TrimEnd() {
  if (const size_t last = builder_.find_last_not_of(kWhiteSpace); last != builder_.npos) builder_.resize(last + 1);
  return *this;
}

}  // namespace Orvane
