/*
 * Builds track objects from the text fields of a record and resolves their codes to template
 * paths. Create checks and reads the fields in order; codes starting with "!" lead to a kit of the
 * given world, others to the common templates. Resolved paths are kept in the tables of Constants,
 * so each code is worked out once per table. Malformed fields end in a DataError.
 */
#include "game/core/track/map_object_info.h"

#include <cmath>

#include "engine/core/data_node.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "framework/foundation/text/string_extension.h"
#include "game/core/constants.h"

using namespace Engine;

namespace {

MapObjectType ReadType(std::string_view field) {
  // Text that is not a number becomes -1 and goes through the same name check as a number.
  const auto type = static_cast<MapObjectType>(ParseInt(field).value_or(-1));
  if (EnumName(type).empty()) throw DataError(Format("\"{0}\" is not an object type", field));
  return type;
}

Vector3 ReadVector(std::string_view field) {
  try {
    const Vector3 vector = Orvane::StringExtension::ToVector3(field);
    // One test covers all three components, since an infinity or NaN in any of them makes the sum
    // non-finite.
    if (std::isfinite(vector.x + vector.y + vector.z)) return vector;
  } catch (const std::exception&) {
    // Reported below, in the words of a track file.
  }
  throw DataError(Format("\"{0}\" is not a vector", field));
}

// Must choose worlds as KitPathOf does: an id outside 2 to 4, such as 7, uses world 1's table and
// world 1's path.
Constants::TextTable& KitCache(int worldId) {
  switch (worldId) {
    case 2: return Constants::WORLD2_TEMPLATE_NAME_TO_PATH;
    case 3: return Constants::WORLD3_TEMPLATE_NAME_TO_PATH;
    case 4: return Constants::WORLD4_TEMPLATE_NAME_TO_PATH;
    default: return Constants::WORLD1_TEMPLATE_NAME_TO_PATH;
  }
}

std::string KitPathOf(int worldId, std::string_view code) {
  // The kind keeps its leading "!", so the keys of CODE_TO_TEMPLATE must include it. Parts after
  // the index are ignored.
  const std::vector<std::string_view> parts = Split(code, ":");
  const auto kind = Constants::CODE_TO_TEMPLATE.find(parts[0]);
  const std::optional<int> index = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
  if (kind == Constants::CODE_TO_TEMPLATE.end() || !index) throw DataError(Format("\"{0}\" is not a kit code", code));
  return WorldKitPath(worldId >= 2 && worldId <= 4 ? worldId : 1, kind->second, *index);
}

std::string TemplateOf(int worldId, std::string_view typeField, std::string_view code) {
  if (code.starts_with('!')) return MapObjectInfo::GetTemplateName(worldId, code);
  const auto common = Constants::CODE_TO_TEMPLATE.find(code);
  if (common != Constants::CODE_TO_TEMPLATE.end()) return MapObjectInfo::GetCommonTemplateName(common->second);
  // An unknown code is only logged and then serves as the template name itself, whereas an unknown
  // type stops the record.
  Log::Warning("unknown data: {0}", typeField);
  return std::string(code);
}

}  // namespace

MapObjectInfo MapObjectInfo::Create(int worldId, const Vector3& offset, std::span<const std::string_view> fields) {
  if (fields.size() < 4) throw DataError("a record needs a type, a code, a position and a rotation");
  MapObjectInfo info;
  info.type = ReadType(fields[0]);
  info.templateName = TemplateOf(worldId, fields[0], fields[1]);
  // Only the position is shifted: (1, 0, 2) with offset (10, 0, -10) gives (11, 0, -8). The
  // rotation is taken as written.
  info.pos = ReadVector(fields[2]) + offset;
  info.rot = ReadVector(fields[3]);
  if (fields.size() > 4) info.extra = fields[4];
  return info;
}

const std::string& MapObjectInfo::GetTemplateName(int worldId, std::string_view code) {
  Constants::TextTable& cache = KitCache(worldId);
  const auto known = cache.find(code);
  // The path is worked out only on a miss, and a code that throws leaves no entry. The returned
  // reference points into the table, so it must not outlive the entry.
  return (known != cache.end() ? known : cache.emplace(code, KitPathOf(worldId, code)).first)->second;
}

const std::string& MapObjectInfo::GetTemplateName(int worldId, const std::string& kind, int objectIndex) {
  // Goes through the text code, so that both overloads share one cache entry.
  return GetTemplateName(worldId, Format("{0}:{1}", Constants::TEMPLATE_TO_CODE.at(kind), objectIndex));
}

const std::string& MapObjectInfo::GetCommonTemplateName(std::string_view name) {
  Constants::TextTable& cache = Constants::COMMON_TEMPLATE_NAME_TO_PATH;
  const auto known = cache.find(name);
  return (known != cache.end() ? known : cache.emplace(name, Format("WorldCommons/{0}", name)).first)->second;
}

size_t MapObjectInfo::GetHashCode() const {
  const std::hash<std::string> hashText;
  return hashText(templateName) ^ TrackHash()(pos) ^ TrackHash()(rot) ^ hashText(extra);
}

size_t TrackHash::operator()(const Vector3& vector) const {
  const std::hash<float> hash;
  // Multiplying by 31 makes the order of the axes count. Zero and negative zero compare equal and
  // so hash alike, as lookup by position needs.
  return (hash(vector.x) * 31 + hash(vector.y)) * 31 + hash(vector.z);
}
