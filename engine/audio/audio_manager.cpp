/*
 * Turns item ids into mixer playbacks and controls them afterwards. A Library entry supplies the
 * clip, the volumes and the take, and Start ties the playback to it by pointers: `tag` to the
 * item, `groupVolume` to the category. Stopping, counting and pausing need no list of their own,
 * as they walk the mixer's playbacks and read the tag or the music flag.
 */
#include "engine/audio/audio_manager.h"

#include <algorithm>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

void ExpandAliases(std::vector<AudioItem>& items) {
  // The count is fixed first because the loop appends to the same vector.
  for (size_t i = 0, count = items.size(); i < count; ++i) {
    // Taken out before copying, so that copies carry no aliases and the names survive when
    // emplace_back moves the items.
    const std::vector<std::string> aliases = std::exchange(items[i].aliases, {});
    for (const std::string& alias : aliases) {
      AudioItem& copy = items.emplace_back(items[i]);
      // Uses the original's path: for an item "shot" without a clip and with alias "bang", the
      // copy must still play "shot". An alias counts its voices and takes separately, as it is an
      // item of its own.
      copy.clip = items[i].clipPath();
      copy.id = alias;
    }
  }
}

// The manager's working copy of its configuration, read on first use. Playbacks point into it.
class Library {
 public:
  struct Entry {
    AudioCategory* category = nullptr;
    AudioItem* item = nullptr;
  };

  // It is one of the loaded assets, so it is forgotten when they are.
  static Library& Get() { return *Resources::Find<Library>(""); }

  // Without a config the library is simply empty, and every id is unknown.
  static std::shared_ptr<Library> Load(const std::string&) {
    auto library = std::make_shared<Library>();
    Resources::LogDataError([&] {
      if (const auto config = Resources::ReadConfig<AudioConfig>()) library->categories = std::move(config->categories);
    });
    for (AudioCategory& category : library->categories) ExpandAliases(category.items);
    return library;
  }

  AudioCategory* FindCategory(std::string_view name) {
    const auto found = std::ranges::find(categories, name, &AudioCategory::name);
    return found == categories.end() ? nullptr : &*found;
  }

  // If an id occurs twice, the first category that has it wins.
  Entry Find(std::string_view itemId) {
    for (AudioCategory& category : categories) {
      const auto found = std::ranges::find(category.items, itemId, &AudioItem::id);
      if (found != category.items.end()) return {&category, &*found};
    }
    return {};
  }

  // Must not be resized once loaded, since playbacks point at the items and volumes in it.
  std::vector<AudioCategory> categories;
};

// Null for sounds started elsewhere, such as by an AudioSource. Whoever sets a tag must make it an
// AudioItem, as the cast does not check.
const AudioItem* ItemOf(const Playback& playback) { return static_cast<const AudioItem*>(playback.tag); }

void ForEachOf(std::string_view itemId, FunctionRef<void(Playback&)> visit) {
  Mixer::ForEach([&](Playback& playback) {
    if (ItemOf(playback) && ItemOf(playback)->id == itemId) visit(playback);
  });
}

int CountVoices(std::string_view itemId) {
  int count = 0;
  ForEachOf(itemId, [&](Playback&) { ++count; });
  return count;
}

void MakeRoomFor(const AudioItem& item) {
  // The 1 is the voice about to start: with maxVoices 3 and three playing, one must go. ForEach
  // runs oldest first, so the oldest stops. Voices that are fading out still count.
  int surplus = CountVoices(item.id) + 1 - item.maxVoices;
  ForEachOf(item.id, [&](Playback& playback) {
    if (surplus-- > 0) playback.Stop();
  });
}

void ChooseTake(AudioItem& item, double clipLength, Playback& playback) {
  // Compares with the previous play, so Start may update lastPlayed only after this.
  if (item.rewindAfter > 0 && Time::unscaledTime() - item.lastPlayed > item.rewindAfter) item.nextTake = 0;
  const double takeLength = clipLength / item.takes;
  // A clip of 6 seconds with 3 takes plays 2 to 4 for take 1; after take 2 the counter wraps to 0.
  playback.Trim(item.nextTake * takeLength, (item.nextTake + 1) * takeLength);
  item.nextTake = (item.nextTake + 1) % item.takes;
}

Playback* Start(Library::Entry entry, float volume) {
  AudioItem& item = *entry.item;
  const auto clip = Resources::Load<AudioClip>(item.clipPath());
  if (!clip) return nullptr;
  Playback& playback = Mixer::Start(clip).Loop(item.loop);
  playback.volume = volume * item.volume;
  // A pointer rather than a copy, so that SetCategoryVolume is heard in sounds already under way.
  playback.groupVolume = &entry.category->volume;
  playback.tag = &item;
  if (item.takes > 1) ChooseTake(item, clip->length(), playback);
  item.lastPlayed = Time::unscaledTime();
  return &playback;
}

}  // namespace

// Both times come from the frame clock, so an exact match means the same frame. IsPlaying is asked
// as well, so that an item stopped within the frame can start again.
void AudioManager::Play(std::string_view itemId, float volume) {
  const Library::Entry entry = Library::Get().Find(itemId);
  if (!entry.item) return;
  // Two copies in step are just one that is twice as loud.
  if (entry.item->lastPlayed == Time::unscaledTime() && IsPlaying(itemId)) return;
  MakeRoomFor(*entry.item);
  Start(entry, volume);
}

void AudioManager::Stop(std::string_view itemId, float fadeOut) {
  ForEachOf(itemId, [&](Playback& playback) { playback.Stop(fadeOut); });
}

bool AudioManager::IsPlaying(std::string_view itemId) { return CountVoices(itemId) > 0; }

void AudioManager::PlayMusic(std::string_view itemId, float volume) {
  const Library::Entry entry = Library::Get().Find(itemId);
  if (!entry.item) return;
  // Comes after the id check, so an unknown id leaves the present music alone, and before Stream,
  // or it would cut off the new piece too.
  StopMusic();
  if (Playback* playback = Start(entry, volume)) playback->Stream();
}

void AudioManager::StopMusic(float fadeOut) {
  Mixer::ForEach([&](Playback& playback) {
    if (playback.isMusic()) playback.Stop(fadeOut);
  });
}

const AudioItem* AudioManager::currentMusic() {
  const AudioItem* current = nullptr;
  Mixer::ForEach([&](Playback& playback) {
    if (playback.isMusic() && !playback.isStopping()) current = ItemOf(playback);
  });
  return current;
}

void AudioManager::PauseAll(float fadeOut) {
  Mixer::ForEach([&](Playback& playback) {
    // Untagged playbacks are passed over, so an AudioSource plays on.
    if (ItemOf(playback)) playback.Pause(fadeOut);
  });
}

void AudioManager::ResumeAll(float fadeIn) {
  Mixer::ForEach([&](Playback& playback) { playback.Resume(fadeIn); });
}

float AudioManager::GetCategoryVolume(std::string_view name) {
  const AudioCategory* category = FindCategory(name);
  return category ? category->volume : 0;
}

void AudioManager::SetCategoryVolume(std::string_view name, float volume) {
  if (AudioCategory* category = Library::Get().FindCategory(name)) category->volume = volume;
}

// This span, like the pointers returned below, reaches into the library and lasts only as long as
// that stays loaded.
std::span<const AudioCategory> AudioManager::categories() { return Library::Get().categories; }
const AudioCategory* AudioManager::FindCategory(std::string_view name) { return Library::Get().FindCategory(name); }
const AudioCategory* AudioManager::FindCategoryOf(std::string_view itemId) {
  return Library::Get().Find(itemId).category;
}

}  // namespace Engine
