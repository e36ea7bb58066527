/*
 * Flattens an object description by writing layers into one JSON result, the deepest template
 * first and the object's own members last, so that later layers win. Overlay handles one layer and
 * calls itself for templates and for inherited children, while new children are resolved from
 * scratch.
 */
#include "engine/scene/inheritance.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/resources.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

Json* FindChild(Json& object, std::string_view name) {
  const auto children = object.find("children");
  if (children == object.end()) return nullptr;
  const auto found =
      std::ranges::find_if(*children, [&](const Json& child) { return child.value("name", "") == name; });
  return found == children->end() ? nullptr : &*found;
}

class Resolver {
 public:
  Json Resolve(const DataNode& object) {
    Json result = Json::object();
    Overlay(result, object);
    return result;
  }

 private:
  void Overlay(Json& result, const DataNode& object) {
    // Has to run before the loop, wherever "extends" stands among the members, or the template
    // would overwrite the object's own values.
    if (const auto base = object.Find("extends")) OverlayTemplate(result, *base);
    for (const DataNode& member : object.members()) {
      if (member.key() == "components") {
        OverlayComponents(result["components"], member);
      } else if (member.key() == "children") {
        OverlayChildren(result, member);
      } else if (member.key() == "name") {
        // A child addressed as "Window/Title" keeps the name "Title".
        result["name"] = LastPathPart(member.AsText());
      } else if (member.key() != "extends") {
        result[member.key()] = member.json();
      }
    }
  }

  void OverlayTemplate(Json& result, const DataNode& path) {
    // open_ holds the templates being overlaid right now. Two siblings may extend the same one,
    // but a template that reaches itself, even through a child, fails here instead of recursing
    // without end.
    if (std::ranges::count(open_, path.AsText()) > 0) path.Fail("\"" + path.AsText() + "\" extends itself");
    const auto base = Resources::ReadData("templates/" + path.AsText() + ".json");
    if (!base) path.Fail("there is no template \"" + path.AsText() + '"');
    open_.push_back(path.AsText());
    Overlay(result, *base);
    open_.pop_back();
    // Replaces any name written in the template file. The object's own name, if it has one, is
    // applied after this.
    result["name"] = LastPathPart(path.AsText());
  }

  static void OverlayComponents(Json& result, const DataNode& components) {
    if (result.is_null()) result = Json::object();
    for (const DataNode& component : components.members()) {
      if (component.isNull()) {
        result.erase(component.key());
        continue;
      }
      // emplace leaves inherited fields in place, and the loop replaces those given here. A
      // field's value is replaced whole: nested objects are not merged.
      Json& fields = result.emplace(component.key(), Json::object()).first.value();
      for (const DataNode& field : component.members()) fields[field.key()] = field.json();
    }
  }

  void OverlayChildren(Json& result, const DataNode& children) {
    // Only inherited children are matched, so that a file may give several of its own the same name.
    Json added = Json::array();
    for (const DataNode& child : children.items()) {
      if (Json* inherited = FindInherited(result, child)) {
        Overlay(*inherited, child);
      } else {
        added.push_back(Resolve(child));
      }
    }
    Json& all = result.emplace("children", Json::array()).first.value();
    for (Json& child : added) all.push_back(std::move(child));
  }

  static Json* FindInherited(Json& parent, const DataNode& child) {
    const auto name = child.Find("name");
    if (!name) return nullptr;
    const std::vector<std::string_view> path = Split(name->AsText(), "/");
    Json* at = &parent;
    // For "Window/Title" this finds Window among the children, then Title among Window's. A
    // missing step leaves null for the rest.
    for (const std::string_view step : path) at = at ? FindChild(*at, step) : nullptr;
    // A plain name that matches nothing is a new child, but a path can only mean an inherited one.
    if (!at && path.size() > 1) name->Fail("nothing inherited has this path");
    return at;
  }

  std::vector<std::string> open_;
};

}  // namespace

DataNode ResolveInheritance(const DataNode& object) {
  return {std::make_shared<Json>(Resolver().Resolve(object)), object.place()};
}

}  // namespace Engine
