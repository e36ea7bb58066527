/*
 * Cross-checks baked files against each other and returns one line of text for each fault, with an
 * empty list when there is none. One rule goes from the audio configuration to the clips on disk;
 * the other goes from the effect enum to the rows that each scene holds. Both search the raw text
 * again for a line number, because the parsed data carries none.
 */
#include "tools/check_assets/game_rules.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/audio/audio_config.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/resources.h"
#include "game/core/run_events.h"

using namespace Engine;

namespace {

using Json = nlohmann::ordered_json;

// The run's idle state, while it is paused, is silent and still.
constexpr InGameEffectType kSilent[] = {InGameEffectType::CharacterIdle};

// A file that cannot be read counts as empty text, for which `LineOf` answers 1.
std::string Text(const std::string& file) { return Resources::ReadBytes(file).value_or(""); }

// The line, counted from 1, on which `needle` first stands; the first line when it stands nowhere.
int LineOf(const std::string& text, const std::string& needle) {
  const size_t at = text.find(needle);
  return at == std::string::npos ? 1 : static_cast<int>(std::count(text.begin(), text.begin() + at, '\n')) + 1;
}

// The keys of the rows of every `component` in the document, at any depth.
void GatherKeys(const Json& json, const std::string& component, std::set<std::string>& keys, bool& found) {
  if (json.is_object()) {
    for (const auto& [key, value] : json.items()) {
      if (key == component && value.is_object() && value.contains("items")) {
        // Tells a component without rows from one that is absent, which an empty `keys` alone
        // could not. It is only ever set, so the caller starts it at false.
        found = true;
        for (const Json& row : value["items"]) {
          if (row.is_object() && row.contains("key") && row["key"].is_string()) keys.insert(row["key"]);
        }
      }
      GatherKeys(value, component, keys, found);
    }
  } else if (json.is_array()) {
    for (const Json& value : json) GatherKeys(value, component, keys, found);
  }
}

}  // namespace

std::vector<std::string> SoundsWithoutAClip() {
  std::vector<std::string> faults;
  const std::string file = "config/AudioConfig.json";
  const std::shared_ptr<AudioConfig> config = Resources::ReadConfig<AudioConfig>();
  // Without a configuration there are no items to check, so this rule reports nothing.
  if (!config) return faults;
  const std::string text = Text(file);
  for (const AudioCategory& category : config->categories) {
    for (const AudioItem& item : category.items) {
      const std::string clip = "sounds/" + item.clipPath() + ".wav";
      if (std::filesystem::exists(Resources::folder() + '/' + clip)) continue;
      faults.push_back(
          Format("{0}:{1}: the sound {2} names no file: there is no {3}, so write its recipe under "
                 "assets/sounds/ or name another clip",
                 file, LineOf(text, Format("\"{0}\"", item.id)), item.id, clip));
    }
  }
  return faults;
}

std::vector<std::string> EffectsWithoutARow() {
  std::vector<std::string> faults;
  for (const std::string& scene : Resources::List("scenes", ".json")) {
    const std::string file = "scenes/" + scene + ".json";
    const std::string text = Text(file);
    Json json;
    try {
      // The two flags make the parser throw on bad input and skip comments.
      json = Json::parse(text, nullptr, true, true);
    } catch (const Json::exception&) {
      continue;  // the scene's own check names that fault
    }
    std::set<std::string> sounds, effects;
    bool hasSounds = false, hasEffects = false;
    GatherKeys(json, "InGameSFX", sounds, hasSounds);
    GatherKeys(json, "InGameVFX", effects, hasEffects);
    // A scene with neither component is left out; one with either is held to the whole enum.
    if (!hasSounds && !hasEffects) continue;
    for (const EnumMember& member : EnumMembers<InGameEffectType>()) {
      const std::string name(member.name);
      // A row in one of the two is enough, since an effect may be only heard or only seen.
      if (sounds.contains(name) || effects.contains(name)) continue;
      if (std::ranges::find(kSilent, static_cast<InGameEffectType>(member.value)) != std::end(kSilent)) continue;
      faults.push_back(
          Format("{0}:{1}: the effect request {2} has neither a row in InGameSFX nor one in InGameVFX, "
                 "so it would play and show nothing",
                 file, LineOf(text, "\"InGameSFX\""), name));
    }
  }
  return faults;
}
