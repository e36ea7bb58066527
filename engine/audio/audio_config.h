#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace Engine {

struct AudioItem {
  static void Describe(Fields<AudioItem>& fields);

  const std::string& clipPath() const { return clip.empty() ? id : clip; }

  std::string id;
  std::vector<std::string> aliases;  // the ids of further items that are just like this one
  std::string clip;                  // when it is not named like the item
  float volume = 1;
  bool loop = false;

  // A clip may hold several takes of equal length, which play in turn, so that a frequent sound does not tire.
  int takes = 1;
  // After this many seconds without a play the takes start over; 0 for never.
  float rewindAfter = 0;

  // One more makes the oldest stop.
  int maxVoices = 3;

  // What the manager remembers between plays.
  int nextTake = 0;
  double lastPlayed = -1e9;  // unscaled time
};

struct AudioCategory {
  static void Describe(Fields<AudioCategory>& fields);

  std::string name;
  float volume = 1;
  bool isMusic = false;  // its items are meant for the music channel
  std::vector<AudioItem> items;
};

// config/AudioConfig.json: everything that the audio manager can play.
struct AudioConfig {
  static void Describe(Fields<AudioConfig>& fields);

  std::vector<AudioCategory> categories;
};

}  // namespace Engine
