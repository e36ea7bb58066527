/*
 * Reads JSON text into nodes that carry their place along, so that a wrong value is reported with
 * the path to it. Parse makes the root; items, members and Find step down through Child, which
 * extends the path and keeps the document alive. The As methods check the kind of value before
 * they convert it, and their failures end in Fail, which throws.
 */
#include "engine/core/data_node.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cfloat>
#include <climits>

#include "engine/core/format.h"

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// Readers recurse as deep as the data does.
constexpr int kDeepestNesting = 100;

}  // namespace

DataNode DataNode::Parse(std::string_view text, std::string fileName) {
  const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
    // DataError is no Json::exception, so it passes the catch below with its text intact.
    if (depth > kDeepestNesting) throw DataError(fileName + ": nested too deeply");
    return true;
  };
  try {
    // The flags turn on exceptions and skip comments. The root's place ends in a space, which Fail
    // looks for.
    return {std::make_shared<Json>(Json::parse(text, limitDepth, true, true)), fileName + ": "};
  } catch (const Json::exception& error) {
    const std::string_view problem = error.what();
    // Drops the library's bracketed tag and keeps the message after it.
    throw DataError(Format("{0}: {1}", fileName, problem.substr(problem.find("] ") + 2)));
  }
}

DataNode::DataNode(std::shared_ptr<const Json> json, std::string place, std::string key)
    : json_(std::move(json)), place_(std::move(place)), key_(std::move(key)) {}

bool DataNode::isNull() const { return json_->is_null(); }
bool DataNode::isNumber() const { return json_->is_number(); }
bool DataNode::isText() const { return json_->is_string(); }
bool DataNode::isList() const { return json_->is_array(); }
bool DataNode::isObject() const { return json_->is_object(); }

bool DataNode::AsBool() const {
  Expect(json_->is_boolean(), "true or false");
  return json_->get<bool>();
}

int64_t DataNode::AsInteger(int64_t least, int64_t most) const {
  Expect(json_->is_number_integer(), "a whole number");
  const auto value = json_->get<int64_t>();
  // An unsigned value above INT64_MAX turns negative when converted: 18446744073709551615 becomes
  // -1, which a range that includes -1 would let through.
  const bool wrapped = json_->is_number_unsigned() && value < 0;
  if (wrapped || value < least || value > most) Fail(Format("expected a number from {0} to {1}", least, most));
  return value;
}

int DataNode::AsInt() const { return static_cast<int>(AsInteger(INT_MIN, INT_MAX)); }

double DataNode::AsDouble() const {
  Expect(isNumber(), "a number");
  return json_->get<double>();
}

float DataNode::AsFloat() const {
  const double value = AsDouble();
  // Comes before the cast, because a double such as 1e39 is beyond a float's range.
  Expect(std::abs(value) <= FLT_MAX, "a smaller number");
  return static_cast<float>(value);
}

// The reference points into the document, so it is good only while some node still shares that
// document.
const std::string& DataNode::AsText() const {
  Expect(isText(), "a text");
  return json_->get_ref<const std::string&>();
}

void DataNode::ReadNumbers(std::span<float> numbers) const {
  if (!isList() || json_->size() != numbers.size()) Fail(Format("expected a list of {0} numbers", numbers.size()));
  // An element that is no number throws under its own place, with the numbers before it already
  // written.
  std::ranges::transform(items(), numbers.begin(), &DataNode::AsFloat);
}

std::vector<DataNode> DataNode::items() const {
  Expect(isList(), "a list");
  std::vector<DataNode> items;
  items.reserve(json_->size());
  for (const Json& item : *json_) {
    // A name says more about the place than an index.
    const auto name = item.find("name");
    const bool isNamed = name != item.end() && name->is_string();
    // The list's size so far is the item's index: an unnamed second item adds "/1" to the place,
    // one named "Door" adds "/Door".
    items.push_back(Child(item, isNamed ? name->get<std::string>() : std::to_string(items.size()), {}));
  }
  return items;
}

std::vector<DataNode> DataNode::members() const {
  Expect(isObject(), "an object");
  std::vector<DataNode> members;
  members.reserve(json_->size());
  for (const auto& member : json_->items()) members.push_back(Child(member.value(), member.key(), member.key()));
  return members;
}

// A missing key gives nullopt, while a key set to null gives a node for which isNull() holds.
std::optional<DataNode> DataNode::Find(std::string_view key) const {
  Expect(isObject(), "an object");
  const auto found = json_->find(std::string(key));
  if (found == json_->end()) return std::nullopt;
  return Child(*found, key, std::string(key));
}

DataNode DataNode::operator[](std::string_view key) const {
  std::optional<DataNode> member = Find(key);
  if (!member) Fail(Format("\"{0}\" is missing", key));
  return *std::move(member);
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const DataNode& member : members()) {
    if (std::ranges::find(keys, member.key()) == keys.end()) member.Fail("unknown key");
  }
}

void DataNode::Fail(std::string_view problem) const {
  // The root's place, "a.json: ", takes the problem directly; a member's, "a.json: /size", needs a
  // colon first.
  throw DataError(Format(place_.ends_with(' ') ? "{0}{1}" : "{0}: {1}", place_, problem));
}

DataNode DataNode::Child(const Json& json, std::string_view step, std::string key) const {
  // The pointer aims at the child but shares ownership of the whole document, so a child may
  // outlive the node it came from.
  return {std::shared_ptr<const Json>(json_, &json), (place_ + '/').append(step), std::move(key)};
}

void DataNode::Expect(bool holds, std::string_view kind) const {
  if (!holds) Fail(Format("expected {0}", kind));
}

int DataNode::MemberValue(std::span<const EnumMember> members) const {
  std::string choices;
  for (const EnumMember& member : members) {
    // A value that is no text fails in AsText, before the names matter.
    if (member.name == AsText()) return member.value;
    choices.append(choices.empty() ? "" : ", ").append(member.name);
  }
  Fail("expected one of: " + choices);
}

}  // namespace Engine
