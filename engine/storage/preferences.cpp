/*
 * Keeps the table in memory and notes the key of whatever changes in it. Commit hands the table
 * and those keys to the PreferenceFile, and forgets the keys once Save has returned without
 * throwing. After a failure they stay, so the next try covers them together with newer changes.
 */
#include "engine/storage/preferences.h"

#include <optional>
#include <set>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/preference_file.h"

namespace Engine {
namespace {

constexpr double kRetrySeconds = 3;

std::optional<PreferenceFile> file;
PreferenceTable entries;
std::set<std::string> changedKeys;
std::optional<double> failedAt;

template <class T>
const T* Find(std::string_view key) {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Set(std::string_view key, T value) {
  // Find gives null for an entry of another kind, so storing the int 1 over the float 1 still
  // counts as a change. An equal value of the same kind leaves nothing to write.
  if (const T* old = Find<T>(key); old && *old == value) return;
  entries.insert_or_assign(std::string(key), std::move(value));
  changedKeys.emplace(key);
}

}  // namespace

bool Preferences::HasKey(std::string_view key) { return entries.contains(key); }

int Preferences::GetInt(std::string_view key, int defaultValue) {
  const int* value = Find<int>(key);
  return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  const float* value = Find<float>(key);
  return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::DeleteKey(std::string_view key) {
  // The noted key is what carries a deletion to the disk: Save deletes the noted keys that the
  // table lacks.
  if (entries.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void Preferences::DeleteAll() {
  // Must come before the clear, which takes the keys away.
  for (const auto& entry : entries) changedKeys.insert(entry.first);
  entries.clear();
}

void Preferences::Open(const std::string& dataFolder) { entries = file.emplace(dataFolder + "/prefs.db").Load(); }

void Preferences::Commit() {
  if (changedKeys.empty() || !file) return;
  try {
    file->Save(entries, changedKeys);
    changedKeys.clear();
    failedAt.reset();
  } catch (const std::runtime_error& error) {
    // `failedAt` is still set from an earlier failure, so a run of failures is logged once; a
    // success resets it.
    if (!failedAt) Log::Error("Progress cannot be saved for now; the last save is intact. {0}", error.what());
    failedAt = Time::realtimeSinceStartup();
  }
}

void Preferences::CommitFrame() {
  // After a failure at 10 s the next try comes at 13 s or later.
  if (!failedAt || Time::realtimeSinceStartup() >= *failedAt + kRetrySeconds) Commit();
}

void Preferences::Close() {
  // Needs the file, so it comes before the reset. It also skips the wait that CommitFrame keeps.
  Commit();
  file.reset();
  entries.clear();
  changedKeys.clear();
  failedAt.reset();
}

}  // namespace Engine
