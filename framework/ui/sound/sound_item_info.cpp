/*
 * Reads a sound reference in either form, the three fields or a bare item id, and resolves a bare
 * id through the audio manager's categories.
 */
#include "framework/ui/sound/sound_item_info.h"

#include "engine/audio/audio_manager.h"

using namespace Engine;

namespace Orvane {

void SoundItemInfo::Describe(Fields<SoundItemInfo>& fields) {
  fields.Add("categoryName", &SoundItemInfo::categoryName)
      .Add("itemId", &SoundItemInfo::itemId)
      .Add("isMusic", &SoundItemInfo::isMusic);
}

void SoundItemInfo::Read(const DataNode& node) {
  *this = {};
  if (node.isNull()) return;
  if (!node.isText()) return TypeOf<SoundItemInfo>().Read(this, node, nullptr);
  const AudioCategory* category = AudioManager::FindCategoryOf(node.AsText());
  // The next line dereferences category, so it relies on Fail not returning.
  if (!category) node.Fail("config/AudioConfig.json has no item \"" + node.AsText() + '"');
  *this = {category->name, node.AsText(), category->isMusic};
}

}  // namespace Orvane
