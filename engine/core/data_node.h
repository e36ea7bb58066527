#pragma once

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"

namespace Engine {

// A fault in authored data. Its text names the file and the place.
class DataError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// One value in a JSON file, which knows where it stands. Whatever finds the wrong kind of value throws DataError.
// Members keep the file's order, and comments are allowed.
class DataNode {
 public:
  static DataNode Parse(std::string_view text, std::string fileName);

  // `json` shares the ownership of its document.
  DataNode(std::shared_ptr<const nlohmann::ordered_json> json, std::string place, std::string key = {});

  bool isNull() const;
  bool isNumber() const;
  bool isText() const;
  bool isList() const;
  bool isObject() const;

  bool AsBool() const;
  int64_t AsInteger(int64_t least, int64_t most) const;
  int AsInt() const;
  double AsDouble() const;
  float AsFloat() const;
  const std::string& AsText() const;

  // A list of exactly as many numbers as `numbers` holds.
  void ReadNumbers(std::span<float> numbers) const;

  template <class Enum>
  Enum AsEnum() const {
    return static_cast<Enum>(MemberValue(EnumMembers<Enum>()));
  }

  std::vector<DataNode> items() const;
  std::vector<DataNode> members() const;
  std::optional<DataNode> Find(std::string_view key) const;
  DataNode operator[](std::string_view key) const;

  // Fails on a member with any other key.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  [[noreturn]] void Fail(std::string_view problem) const;

  // The key under which this member stands.
  const std::string& key() const { return key_; }
  const std::string& place() const { return place_; }
  const nlohmann::ordered_json& json() const { return *json_; }

 private:
  DataNode Child(const nlohmann::ordered_json& json, std::string_view step, std::string key) const;
  void Expect(bool holds, std::string_view kind) const;
  int MemberValue(std::span<const EnumMember> members) const;

  std::shared_ptr<const nlohmann::ordered_json> json_;
  std::string place_;
  std::string key_;
};

}  // namespace Engine
