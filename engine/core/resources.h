#pragma once

#include <memory>
#include <typeindex>

#include "engine/core/fields.h"
#include "engine/core/function_ref.h"

namespace Engine {

// The baked assets, by path. An asset is loaded once and shared through std::shared_ptr. Its class says how:
//   static constexpr std::string_view kFolder = "clips";     "clips/<path>.json", read like any field; or
//   static std::shared_ptr<T> Load(const std::string& path);  null when missing, DataError when bad.
// Object templates have their own store, Templates. Main thread only.
class Resources {
 public:
  static const std::string& folder();

  // `file` is relative to the folder, and never leads out of it. Nothing when it is missing.
  static std::optional<std::string> ReadBytes(std::string_view file);
  static std::optional<DataNode> ReadData(std::string_view file);

  // The paths of the files beneath `subfolder` that have the extension, without either, sorted.
  static std::vector<std::string> List(std::string_view subfolder, std::string_view extension);

  // Null when missing; throws DataError when bad.
  template <class T>
  static std::shared_ptr<T> Find(std::string_view path) {
    return std::static_pointer_cast<T>(Cached(typeid(T), path, [&]() -> std::shared_ptr<void> {
      if constexpr (requires { T::Load(std::string(path)); }) {
        return T::Load(std::string(path));
      } else {
        return ReadAsset<T>(std::string(T::kFolder).append("/").append(path));
      }
    }));
  }

  // Null when missing or bad; a bad file is logged.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    std::shared_ptr<T> asset;
    LogDataError([&] { asset = Find<T>(path); });
    return asset;
  }

  // A fresh T from "config/<its class name>.json", whose absent fields keep their defaults. Null when the file is
  // missing; throws DataError when bad.
  template <class T>
  static std::shared_ptr<T> ReadConfig() {
    return ReadAsset<T>("config/" + TypeOf<T>().name);
  }

  // False when `load` threw DataError, which is then logged as an error.
  static bool LogDataError(FunctionRef<void()> load);

  // For the application: forgets every loaded asset and turns to another folder.
  static void Reset(std::string folder);

  // Logs one error for each file that the folder's "manifest" (one path a line) names and the folder lacks or cannot
  // give: a broken install then says what it lacks, though each part of the game would go on without it.
  static void ReportMissingFiles();

 private:
  template <class T>
  static std::shared_ptr<T> ReadAsset(const std::string& fileStem) {
    const std::optional<DataNode> node = ReadData(fileStem + ".json");
    if (!node) return nullptr;
    auto asset = std::make_shared<T>();
    ReadValue(*asset, *node);
    return asset;
  }

  static std::shared_ptr<void> Cached(std::type_index type, std::string_view path,
                                      FunctionRef<std::shared_ptr<void>()> load);
};

// In data an asset is its path, null, or, for one that is kept as JSON, the asset itself written in place.
template <class T>
struct FieldTraits<std::shared_ptr<T>> {
  using Asset = std::remove_const_t<T>;

  static void Read(std::shared_ptr<T>& asset, const DataNode& node, Object* origin) {
    asset = nullptr;
    if (node.isNull()) return;
    if constexpr (requires { Asset::kFolder; }) {
      if (node.isObject()) {
        const auto inPlace = std::make_shared<Asset>();
        ReadValue(*inPlace, node, origin);
        asset = inPlace;
        return;
      }
    }
    asset = Resources::Find<Asset>(node.AsText());
    if (!asset) node.Fail("there is no " + ShortTypeName(typeid(T)) + " \"" + node.AsText() + '"');
  }

  static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, const CopyMap&) { to = from; }
};

}  // namespace Engine
