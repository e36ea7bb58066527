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

void Deployment::Check(const std::vector<std::string>& requiredSettings) {
  std::string fault;
  try {
    const auto table = Resources::Find<SettingTable>("deployment.json");
    for (const std::string& name : requiredSettings) {
      if (!table->contains(name)) fault = "deployment.json: \"" + name + "\" is missing";
    }
  } catch (const DataError& error) {
    fault = error.what();
  }
  if (!fault.empty()) throw std::runtime_error(fault + ", in " + Resources::folder() + ": install the game again.");
}

std::string Deployment::Setting(std::string_view name, std::string_view fallback) {
  // A bad file throws: going on with other keys would make every protected entry of the save look forged.
  const auto table = Resources::Find<SettingTable>("deployment.json");
  const auto found = table->find(name);
  return found == table->end() ? std::string(fallback) : found->second;
}

}  // namespace Engine
