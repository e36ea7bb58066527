#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <thread>

#include "framework/foundation/text/fast_string.h"
#include "framework/foundation/text/string_extension.h"
#include "framework/foundation/text/string_op.h"
#include "framework/foundation/text/string_util.h"
#include "tests/support/engine_test.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

TEST(StringExtensionTest, CutsByCharactersAndReadsLists) {
  using namespace StringExtension;
  EXPECT_EQ(Left("金币x", -2) + '|' + Right("x金币", 1) + '|' + Left("ab", INT_MIN), "金币|币|ab");
  EXPECT_EQ(EnsureNotStartWith("//a", "/"), "/a");
  EXPECT_THAT(ToIntArray("120"), ElementsAre(1, 2, 0));
  EXPECT_THAT(ToIntArray("120,-3"), ElementsAre(120, -3));
  EXPECT_THROW(ToFloatArray("1,,2"), FormatException);
  EXPECT_EQ(ToColor("#F008"), ToColor("#ff000088"));
  EXPECT_EQ(ToColor("Red"), (Engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(ToColor("FF0000"), Engine::kClear);
}

TEST(StringUtilTest, TakesValuesSinglyOrAsAList) {
  const std::optional<std::string> absent;
  EXPECT_EQ(StringUtil::Concat("a", absent, 1, true), "a1True");
  EXPECT_EQ(StringUtil::Join(",", std::vector<std::string>{"", "a", "b"}), ",a,b");
  EXPECT_EQ(StringUtil::Combine("", "a", "", "b"), "a//b");
  EXPECT_EQ(StringUtil::Format("{1}{0:00}", std::vector{1, 2}), "201");
  EXPECT_EQ(StringUtil::Format("text", std::vector<int>()), "");
}

using StringOpTest = EngineTest;

TEST_F(StringOpTest, EditsInPlace) {
  StringOp text = StringOp::small();
  EXPECT_EQ((text + "  ").Trim().ToString(), "  ");
  EXPECT_EQ((text + "éb" + 1.5f + '-' + 7 + "   ").TrimEnd().ToString(), "  éb1.5-7");
  EXPECT_EQ(text.Trim().ToUpper().Remove(1, 1).Replace("-", "--").ToString(), "É1.5--7");
  EXPECT_THROW(text.Remove(5, 9), std::out_of_range);
  EXPECT_EQ((StringOp::small() + "😀" + "\xE9").Remove(0, 1).ToString(), "\uFFFD\uFFFD");
}

TEST_F(StringOpTest, SharedInstanceBelongsToItsFirstThread) {
  StringOp& shared = StringOp::i() + "mine";
  std::thread([] { EXPECT_EQ((StringOp::i() + "theirs").ToString(), "theirs"); }).join();
  EXPECT_EQ(TakeLog("Execute from another thread."), 1);
  EXPECT_EQ(shared.ToString(), "mine");
  EXPECT_EQ(StringOp::i().Length(), 0u);
}

TEST(FastStringTest, WritesAnyNumber) {
  const std::pair<float, const char*> numbers[] = {{0, "0"},
                                                   {2, "2"},
                                                   {-0.25f, "-0.25"},
                                                   {0.001f, "0.001"},
                                                   {1 / 3.f, "0.3333333"},
                                                   {2e6f, "2000000"},
                                                   {NAN, "NaN"},
                                                   {-INFINITY, "-Infinity"},
                                                   {0x1p70f, "1180591620717410000000"}};
  for (const auto& [number, text] : numbers) EXPECT_EQ(FastString().Append(number).ToString(), text);
  EXPECT_EQ(FastString(0).Append(INT_MIN).ToString(), "-2147483648");
}

TEST(FastStringTest, GrowsAndNeverShowsAStaleText) {
  FastString text(4);
  EXPECT_EQ(text.Append("abcabcabca").charsCapacity(), 14u);
  EXPECT_EQ(text.ToString(), "abcabcabca");
  text.Set("ab", 'a');
  EXPECT_EQ(text.Replace("ab", "xyz").Replace("", "!").ToString(), "xyza");
  text.Clear();
  EXPECT_EQ(text.ToString(), "");
  EXPECT_THAT((std::array{text.IsModified(1), text.IsModified("a"), text.IsModified(1), text.IsModified("a")}),
              ElementsAre(true, true, false, false));
}

}  // namespace
}  // namespace Orvane
