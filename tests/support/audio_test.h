/*
 * Writes silent clips and an audio configuration for tests of sound, with a voice limit, an alias,
 * numbered takes and looping music among its items.
 */
#pragma once

#include "tests/support/engine_test.h"
#include "tests/support/silent_wave.h"

// An engine whose audio manager has a few items, each a second long.
class AudioTest : public EngineTest {
 protected:
  // Writing in the constructor puts the files in place before SetUp starts the engine.
  AudioTest() {
    for (const std::string clip : {"pop", "ding", "scale", "calm", "brisk"}) {
      assets.Write("sounds/" + clip + ".wav", SilentWave(1000));
    }
    assets.Write("config/AudioConfig.json", R"({"categories": [
      {"name": "SFX", "volume": 0.5, "items": [
        {"id": "pop", "volume": 0.8, "maxVoices": 2}, {"id": "ding", "aliases": ["dong"]},
        {"id": "scale", "takes": 4, "rewindAfter": 2}]},
      {"name": "BGM", "isMusic": true, "items": [{"id": "calm", "loop": true}, {"id": "brisk", "loop": true}]}]})");
  }
};
