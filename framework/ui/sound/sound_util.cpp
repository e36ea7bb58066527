/*
 * Routes a sound by its isMusic flag: effects are played, stopped and queried by item id, while
 * music is handled as the manager's one current piece. The two switches are read in Play alone, so
 * stopping, pausing and queries work whatever they say. The remaining methods look up categories
 * and their items by name.
 */
#include "framework/ui/sound/sound_util.h"

#include <algorithm>

#include "engine/audio/audio_manager.h"

using namespace Engine;

namespace Orvane {

void SoundUtil::Play(const SoundItemInfo& info, float volume) {
  if (!info.isMusic) {
    if (useSFX) AudioManager::Play(info.itemId, volume);
  } else if (useBGM && !IsPlaying(info)) {
    // Reached only for music other than the current piece, so asking for the current one again
    // does not restart it. With useBGM off this is skipped too, and older music plays on.
    AudioManager::StopMusic();
    AudioManager::PlayMusic(info.itemId, volume);
  }
}

void SoundUtil::Stop(const SoundItemInfo& info, float fadeOut) {
  if (info.isMusic) return StopMusic(fadeOut);
  AudioManager::Stop(info.itemId, fadeOut);
}

void SoundUtil::StopMusic(float fadeOut) { AudioManager::StopMusic(fadeOut); }
void SoundUtil::Pause() { AudioManager::PauseAll(); }
void SoundUtil::Resume() { AudioManager::ResumeAll(); }

bool SoundUtil::IsPlaying(const SoundItemInfo& info) {
  if (!info.isMusic) return IsPlaying(info.itemId);
  // Only the id is compared, not the category name.
  const AudioItem* music = AudioManager::currentMusic();
  return music && music->id == info.itemId;
}

bool SoundUtil::IsPlaying(std::string_view itemId) { return AudioManager::IsPlaying(itemId); }
bool SoundUtil::IsPlayingMusic() { return AudioManager::currentMusic() != nullptr; }

bool SoundUtil::HasAudio(std::string_view categoryName, std::string_view itemId) {
  const AudioCategory* category = AudioManager::FindCategory(categoryName);
  return category && std::ranges::count(category->items, itemId, &AudioItem::id) > 0;
}

std::vector<std::string> SoundUtil::GetCategoryNames() {
  std::vector<std::string> names;
  for (const AudioCategory& category : AudioManager::categories()) names.push_back(category.name);
  return names;
}

std::vector<std::string> SoundUtil::GetCategoryItemIds(std::string_view categoryName) {
  std::vector<std::string> ids;
  // An unknown category gives an empty list.
  if (const AudioCategory* category = AudioManager::FindCategory(categoryName)) {
    for (const AudioItem& item : category->items) ids.push_back(item.id);
  }
  return ids;
}

}  // namespace Orvane
