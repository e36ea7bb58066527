/*
 * Names the fields that data can set, from the config down through its categories to their items.
 */
#include "engine/audio/audio_config.h"

namespace Engine {

// nextTake and lastPlayed are left out because they are running state, which begins at the
// defaults in AudioItem.
void AudioItem::Describe(Fields<AudioItem>& fields) {
  fields.Add("id", &AudioItem::id)
      .Add("aliases", &AudioItem::aliases)
      .Add("clip", &AudioItem::clip)
      .Add("volume", &AudioItem::volume)
      .Add("loop", &AudioItem::loop)
      .Add("takes", &AudioItem::takes)
      .Add("rewindAfter", &AudioItem::rewindAfter)
      .Add("maxVoices", &AudioItem::maxVoices);
}

void AudioCategory::Describe(Fields<AudioCategory>& fields) {
  fields.Add("name", &AudioCategory::name)
      .Add("volume", &AudioCategory::volume)
      .Add("isMusic", &AudioCategory::isMusic)
      .Add("items", &AudioCategory::items);
}

void AudioConfig::Describe(Fields<AudioConfig>& fields) { fields.Add("categories", &AudioConfig::categories); }

}  // namespace Engine
