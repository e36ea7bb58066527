/*
 * Looks up texts by key in the chosen language. The table is loaded at the first lookup, from the
 * load function if that yields one and otherwise from the shipped CSV files. Changing the language
 * or dropping the table raises a counter, by which labels notice that their layout is stale.
 */
#include "engine/ui/text/localization.h"

#include "engine/scene/scene.h"
#include "engine/ui/text/text_table.h"

namespace Engine {
namespace {

std::optional<TextTable> loaded;
Localization::LoadFunction loadFunction;
std::string chosenLanguage;
uint32_t changeCount = 0;

void AddShipped(TextTable& table) {
  for (const std::string& path : Resources::List("text", ".csv")) {
    const std::string file = "text/" + path + ".csv";
    table.Add(Resources::ReadBytes(file).value_or(""), file);
  }
}

const TextTable& Table() {
  if (!loaded) {
    const std::optional<std::string> own = loadFunction ? loadFunction() : std::nullopt;
    // The table is in place before it is filled, so after a data error lookups use what was read
    // instead of loading again each time.
    TextTable& table = loaded.emplace();
    Resources::LogDataError([&] { own ? table.Add(*own, "the language pack") : AddShipped(table); });
  }
  return *loaded;
}

}  // namespace

std::string Localization::Get(std::string_view key) {
  const std::string* text = Find(key);
  return text ? *text : std::string(key);
}

const std::string* Localization::Find(std::string_view key) { return Table().Find(key, chosenLanguage); }

const std::string& Localization::language() {
  // Until a language is chosen, the table's first one counts as current, so setting that one
  // changes nothing.
  return chosenLanguage.empty() && !knownLanguages().empty() ? knownLanguages().front() : chosenLanguage;
}

void Localization::setLanguage(const std::string& language) {
  if (language == Localization::language()) return;
  chosenLanguage = language;
  // Raised before the listeners run, so that a label they ask for its layout already sees the new
  // language.
  ++changeCount;
  for (const Ref<LocalizeListener>& listener : Scene::FindObjectsOfType<LocalizeListener>()) {
    if (listener && listener.As<Behaviour>()->isActiveAndEnabled()) Guard([&] { listener->OnLocalize(); });
  }
}

const std::vector<std::string>& Localization::knownLanguages() { return Table().languages(); }
void Localization::setLoadFunction(LoadFunction load) { loadFunction = std::move(load); }

void Localization::MarkAsNotLoaded() {
  loaded.reset();
  ++changeCount;
}

uint32_t Localization::generation() { return changeCount; }

}  // namespace Engine
