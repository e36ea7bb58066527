/*
 * Checks reading of members by name, conversion between value types and access to JSON
 * dictionaries. A small type describes itself to the engine, and the helpers find its fields,
 * properties, methods and attributes through that description. Conversion is strict about range
 * and text but lenient about empty values, and the JSON helpers build on each value's text, so a
 * number and a quoted number read alike.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "framework/foundation/editor/expose_method_in_editor_attribute.h"
#include "framework/foundation/editor/field_attributes.h"
#include "framework/foundation/math/number_range.h"
#include "framework/foundation/numbers/big_integer.h"
#include "framework/foundation/reflection/json_dict_extension.h"
#include "framework/foundation/reflection/object_extension.h"

namespace Orvane {
namespace {

using namespace ObjectExtension;
using ReflectionUtil::GetValue;
using testing::StrEq;
using testing::ThrowsMessage;

// Describe is what makes members visible by name: count as a field, most and self as properties,
// Reset as an exposed method with its own label.
struct Spawner {
  static void Describe(Engine::Fields<Spawner>& fields) {
    fields.Add("count", &Spawner::count, IntRangeAttribute{0, 9}, DisableAttribute{})
        .Property("most", &Spawner::most)
        .Property("self", &Spawner::self);
    ExposeMethodInEditorAttribute{.name = "Start over"}.Declare(fields, "Reset", &Spawner::Reset);
  }

  int most() const { return count.max - 1; }
  // Returning the object itself gives a path a property to step through and then go on to a field.
  Engine::Reflected self() { return {this, &Engine::TypeOf<Spawner>()}; }
  void Reset() { count = {}; }

  IntRange count{2, 5};
};

TEST(ObjectExtensionTest, ReadsByNameOrSaysWhatIsMissing) {
  Spawner spawner;
  EXPECT_EQ(GetField<IntRange>(spawner, "count").min, 2);
  EXPECT_EQ(GetFieldOrProperty<int>(spawner, "most"), 4);
  // The path reads the property self, then the field count, then its max.
  EXPECT_EQ(GetNestedObject<int>(spawner, "self.count.max"), 5);
  // The field and property lookups do not stand in for each other, and reading a property does not
  // convert: an int asked for as float is refused.
  EXPECT_THROW(GetField<int>(spawner, "most"), FieldNotFoundException);
  EXPECT_THROW(GetProperty<int>(spawner, "count"), PropertyNotFoundException);
  EXPECT_THROW(GetProperty<float>(spawner, "most"), InvalidCastException);
  // The message names the first part that fails, size, and not max; StrEq compares the whole text,
  // so any rewording fails here.
  EXPECT_THAT([&] { GetNestedObject<int>(spawner, "size.max"); },
              ThrowsMessage<PropertyOrFieldNotFoundException>(StrEq(
                  "Couldn't find a filed nor a property with the name of 'size' inside of the object 'Spawner'")));
  EXPECT_TRUE(IsNumbericType(uint8_t{1}) && !IsNumbericType(true) && !IsNumbericType(typeid(BigInteger)));
}

TEST(ObjectExtensionTest, AttributesStayWithTheirDeclarations) {
  EXPECT_EQ(ExposeMethodInEditorAttribute::Find<Spawner>("Reset")->name, "Start over");
  EXPECT_EQ(Engine::TypeOf<Spawner>().FindField("count")->FindAttribute<IntRangeAttribute>()->maxLimit, 9);
}

TEST(ReflectionUtilTest, ConvertsWhatFits) {
  // A floating value is cut to its whole part, whereas the text "1.5" is refused as an int further
  // down.
  EXPECT_EQ(GetValue<int>(2.5f), 2);
  EXPECT_EQ(GetValue<int>(std::string(" -12")), -12);
  EXPECT_EQ(GetValue<int64_t>(uint64_t{INT64_MAX}), INT64_MAX);
  EXPECT_EQ(GetValue<float>(true), 1);
  // Any nonzero number is true; cutting -0.5 to an int first would make it false.
  EXPECT_TRUE(GetValue<bool>("TRUE") && GetValue<bool>(-0.5) && !GetValue<bool>(0));
  // A BigInteger turns into its abbreviated display text, a plain int into bare digits.
  EXPECT_EQ(GetValue<std::string>(BigInteger(1'500'000)), "1,500M");
  EXPECT_EQ(GetValue<std::string>(1'500'000), "1500000");
  // An empty value becomes the target type's default, an empty text or 0.
  EXPECT_EQ(GetValue<std::string>({}), "");
  EXPECT_EQ(std::any_cast<int>(ReflectionUtil::ConvertValue(typeid(int), {})), 0);
}

TEST(ReflectionUtilTest, RefusesWhatDoesNot) {
  // 3e9 and 2^31 both exceed the largest int, 2,147,483,647, the latter by one; NaN has no whole
  // value.
  for (const std::any& value : std::vector<std::any>{"1.5", 3e9, NAN, int64_t{1} << 31, IntRange()}) {
    EXPECT_THROW(GetValue<int>(value), InvalidCastException) << ReflectionUtil::TextOf(value);
  }
  EXPECT_THROW(GetValue<unsigned>(-1), InvalidCastException);
  EXPECT_THAT([] { GetValue<bool>("abc"); },
              ThrowsMessage<InvalidCastException>(StrEq("Can't cast value 'abc' to type 'bool'")));
}

TEST(JsonDictExtensionTest, GoesThroughEachValuesText) {
  using namespace JsonDictExtension;
  const auto dict = nlohmann::json::parse(
      R"({"n": 12, "t": "34", "f": 1.5, "big": 4294967296, "null": null, "apps": [{"id": 1}], "mixed": [{}, 1]})");
  // Null counts as missing and yields the default, so the parts are "12", "1.5" and "?".
  EXPECT_EQ(GetString(dict, "n") + GetString(dict, "f") + GetString(dict, "null", "?"), "121.5?");
  // The sum is 34 + 100 + 1000: a quoted number is read, and a lookup inside a plain number falls
  // back to the default.
  EXPECT_EQ(GetInt(dict, "t") + GetInt(dict, "missing", 100) + GetInt(dict["n"], "any", 1000), 1134);
  for (const char* key : {"f", "big"}) EXPECT_THROW(GetInt(dict, key), FormatException);
  EXPECT_EQ(GetInt(GetDictionaryList(dict, "apps").at(0), "id"), 1);
  EXPECT_TRUE(GetDictionaryList(dict, "missing").empty());
  // A value that is no list is refused, and so is a list with a single item that is no dictionary;
  // a missing key gives an empty list.
  for (const char* key : {"n", "mixed"}) EXPECT_THROW(GetDictionaryList(dict, key), InvalidCastException);
}

}  // namespace
}  // namespace Orvane
