#pragma once

#include <map>
#include <optional>

#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "framework/foundation/reflection/reflection_util.h"
#include "framework/ui/sound/sound_util.h"

namespace Orvane {

struct SoundItemEntry {
  static void Describe(Engine::Fields<SoundItemEntry>& fields) {
    fields.Add("key", &SoundItemEntry::key).Add("value", &SoundItemEntry::value);
  }

  // For an enum the key is a member's name. Throws when it does not convert.
  template <class T>
  T KeyAs() const {
    if constexpr (std::is_enum_v<T>) {
      if (const std::optional<T> member = Engine::ParseEnum<T>(key)) return *member;
      throw std::invalid_argument(Engine::Format("{0} has no member \"{1}\".", Engine::ShortTypeName(typeid(T)), key));
    } else {
      return ReflectionUtil::GetValue<T>(key);
    }
  }

  std::string key;
  SoundItemInfo value;
};

template <class T = void>
class SoundPlayMultiBase;

// A component with several sounds, each under a key.
template <>
class SoundPlayMultiBase<> : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<SoundPlayMultiBase>& fields) { fields.Add("items", &SoundPlayMultiBase::items); }

  std::vector<SoundItemEntry> items;

 protected:
  virtual void PrepareTable() {}
  virtual void OnAwake() {}

  // A bad or repeated key throws, and leaves the entries before it in the table.
  template <class T>
  void FillTable(std::map<T, SoundItemInfo>& table) const {
    table.clear();
    for (const SoundItemEntry& item : items) {
      if (table.emplace(item.KeyAs<T>(), item.value).second) continue;
      throw std::invalid_argument(Engine::Format("{0} lists the sound \"{1}\" twice.", name(), item.key));
    }
  }

 private:
  void Wake() final {
    PrepareTable();
    OnAwake();
  }
};

// Its table is built on wake. A key that it lacks does nothing.
template <class T>
class SoundPlayMultiBase : public SoundPlayMultiBase<> {
 public:
  virtual std::optional<SoundItemInfo> GetInfo(T key) const {
    return table.contains(key) ? std::optional(table.at(key)) : std::nullopt;
  }

  virtual void UpdateInfo(T key, const SoundItemInfo& info) {
    if (table.contains(key)) table.at(key) = info;
  }

  virtual void Play(T key) {
    if (table.contains(key)) SoundUtil::Play(table.at(key));
  }

  virtual void Stop(T key, float fadeOut) {
    if (table.contains(key)) SoundUtil::Stop(table.at(key), fadeOut);
  }

 protected:
  void PrepareTable() override { FillTable(table); }

  std::map<T, SoundItemInfo> table;
};

}  // namespace Orvane
