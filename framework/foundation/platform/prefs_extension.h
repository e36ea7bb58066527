#pragma once

#include "engine/storage/preferences.h"

// Booleans in the plain preference store, as the integers 1 and 0.
namespace Orvane::PrefsExtension {

inline void SetBool(std::string_view key, bool value) { Engine::Preferences::SetInt(key, value ? 1 : 0); }

inline bool GetBool(std::string_view key, bool defaultValue = false) {
  return Engine::Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
}

}  // namespace Orvane::PrefsExtension
