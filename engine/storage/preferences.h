#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Integers, floats and texts by key, kept across runs. Reads and writes touch only memory; all that a frame changed
// reaches the disk together or not at all, so a save is always the state of some completed frame. Main thread only.
class Preferences {
 public:
  static bool HasKey(std::string_view key);

  // The default also stands for an entry of another kind.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // For the application. A failure is logged, once, and never thrown: the changes stay in memory for the next try.
  static void Open(const std::string& dataFolder);
  static void Commit();
  // As Commit, but leaves a failing disk alone for a few seconds.
  static void CommitFrame();
  static void Close();
};

}  // namespace Engine
