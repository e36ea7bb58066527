#include "engine/storage/deployment.h"

#include "engine/core/resources.h"

namespace Engine {
namespace {

struct SettingTable : std::map<std::string, std::string, std::less<>> {
  static std::shared_ptr<SettingTable> Load(const std::string& file) {
    auto table = std::make_shared<SettingTable>();
    try {
      if (const auto node = Resources::ReadData(file)) {
        for (const DataNode& setting : node->members()) table->emplace(setting.key(), setting.AsText());
      }
    } catch (const DataError&) {
      // The parser's own message would quote the text around the fault, which may be a key.
      throw DataError(file + ": expected one JSON object of texts");
    }
    return table;
  }
};

}  // namespace

std::string Deployment::Setting(std::string_view name, std::string_view fallback) {
  // A bad file throws: going on with other keys would make every protected entry of the save look forged.
  const auto table = Resources::Find<SettingTable>("deployment.json");
  const auto found = table->find(name);
  return found == table->end() ? std::string(fallback) : found->second;
}

}  // namespace Engine
