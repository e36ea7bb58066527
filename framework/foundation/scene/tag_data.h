#pragma once

#include <span>

#include "framework/foundation/singletons/singleton_so.h"

namespace Orvane {

// The tags that the project's scene objects may carry.
class TagData : public SingletonSO<TagData> {
 public:
  struct Constants {
    static constexpr std::string_view UNTAGGED = "Untagged";
    static constexpr std::string_view RESPAWN = "Respawn";
    static constexpr std::string_view FINISH = "Finish";
    static constexpr std::string_view EDITORONLY = "EditorOnly";
    static constexpr std::string_view MAINCAMERA = "MainCamera";
    static constexpr std::string_view GAMECONTROLLER = "GameController";
    static constexpr std::string_view PLAYER = "Player";
    static constexpr std::string_view ROOT = "Root";
  };

  // The only way to change the list.
  class EditorHelper {
   public:
    explicit EditorHelper(TagData& data) : data_(data) {}

    TagData& Target() const { return data_; }
    std::span<const std::string> Tags() const { return data_.tags_; }

    // Throws std::invalid_argument when the list is absent.
    void UpdateTags(std::optional<std::vector<std::string>> tags);

   private:
    TagData& data_;
  };

  static void Describe(Engine::Fields<TagData>& fields) { fields.Add("tags", &TagData::tags_); }

  static std::span<const std::string> Tags() { return instance().tags_; }
  static bool IsValidTag(std::string_view tag);

  // Any of the constants but ROOT.
  static bool IsDefaultEngineTag(std::string_view tag);

  auto begin() const { return tags_.begin(); }
  auto end() const { return tags_.end(); }

 private:
  std::vector<std::string> tags_;
};

}  // namespace Orvane
