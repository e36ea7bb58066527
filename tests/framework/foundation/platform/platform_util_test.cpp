/*
 * Checks identifiers, locale data, store links and stack trace parsing. The fixture's host plays
 * the device: tests set what it reports, call the utility and look at the answer or at the
 * addresses it was asked to open. Identifiers persist in preferences and locale data is remembered
 * between calls, so tests delete keys or pass true to have a value worked out again. The stack
 * trace tests need no engine.
 */
#include "framework/foundation/platform/platform_util.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "framework/foundation/platform/prefs_extension.h"
#include "tests/support/engine_test.h"

namespace Orvane::PlatformUtil {
namespace {

using Engine::Preferences;
using testing::ElementsAre;
using PlatformUtilTest = EngineTest;

TEST_F(PlatformUtilTest, IdentifierSurvivesARestartAndDiffersBetweenInstallsWithOneSeed) {
  const std::string id = GetUniqueIdentifier();
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
  PrefsExtension::SetBool("muted", false);
  // After the restart the identifier and the flag have to come from stored preferences.
  StartEngine();
  EXPECT_EQ(GetUniqueIdentifier(), id);
  EXPECT_FALSE(PrefsExtension::GetBool("muted", true));
  EXPECT_TRUE(PrefsExtension::GetBool("missing", true));
  Preferences::DeleteKey("_OV_");
  EXPECT_NE(GetUniqueIdentifier(), id);
}

TEST_F(PlatformUtilTest, AdvertisingIdRespectsTheTrackingSwitch) {
  std::vector<std::string> answers;
  const auto request = [&](std::optional<Engine::AdvertisingId> reported) {
    host.reportedAdvertisingId = reported;
    RequestAdvertisingIdentifier([&](const std::string& id) { answers.push_back(id); });
  };
  request({{"first"}});
  // The first answer is kept under its key, so "second" goes unseen until the key is deleted.
  request({{"second"}});
  Preferences::DeleteKey("_ADID_");
  // An id reported with tracking off is withheld, and the unique identifier is given instead, just
  // as when nothing is reported.
  request({{"private", false}});
  Preferences::DeleteKey("_ADID_");
  request(std::nullopt);
  EXPECT_THAT(answers, ElementsAre("first", "first", GetUniqueIdentifier(), GetUniqueIdentifier()));
}

TEST_F(PlatformUtilTest, LocaleIsNormalisedAndReadAgainOnlyOnRequest) {
  // A script outranks a region: zh-Hans-HK becomes zh-cn although zh_HK becomes zh-tw.
  for (const auto& [reported, expected] : std::map<std::string, std::string>{
           {"zh", "zh-cn"}, {"zh_TW", "zh-tw"}, {"zh-Hans-HK", "zh-cn"}, {"zh_HK", "zh-tw"}, {"pt_BR", "pt-br"}}) {
    host.deviceInfo.language = reported;
    EXPECT_EQ(GetLanguageCode(true), expected);
  }
  host.deviceInfo.country = "cn";
  EXPECT_FALSE(IsChina());
  // Asking for a fresh time zone also refreshes the remembered country.
  GetTimeZoneId(true);
  EXPECT_TRUE(IsChina());
}

TEST_F(PlatformUtilTest, StoreLinksEscapeTheId) {
  OpenMarket("a.b_c&x=é");
  OpenMarketForReview();
  EXPECT_THAT(host.openedUrls, ElementsAre("market://details?id=a.b_c%26x%3D%C3%A9", "market://details?id=app"));
}

TEST(StackTraceTest, TheFirstLineChoosesThePattern) {
  EXPECT_EQ(ParseStackTraceToString("Foo.Bar.Baz (String x) (at game/core/foo.cpp:42)\n\nA.B ()\n"
                                    "C.D () (at /<filename unknown>:7)"),
            "<foo.cpp, L42> Foo.Bar:: Baz\n<C, L0> C:: D\n");
  // Here the first line has no location, so the one on the second line is ignored.
  EXPECT_EQ(ParseStackTraceToString("A.B ()\nC.D () (at x/y.cpp:3)"), "<A, L0> A:: B\n<C, L0> C:: D\n");
  EXPECT_EQ(ParseStackTraceToString("no frame\nA.B ()") + ParseStackTraceToString({}), "");
}

// Traces come from outside, and a matcher that backtracks would take minutes over each line like these.
TEST(StackTraceTest, LongHostileLinesAreReadInOnePass) {
  const auto repeat = [](std::string_view unit) {
    std::string line;
    while (line.size() < 100'000) line += unit;
    return line;
  };
  std::string trace = "A.B () (at x/y.cpp:1)";
  for (int line = 0; line < 8; ++line) trace += "\n" + repeat("(") + ") (at x/y.cpp:3)";
  EXPECT_EQ(ParseStackTraceToString(trace), "<y.cpp, L1> A:: B\n");
  // Each unit repeats the start of a frame or a location, offering a possible match at position
  // after position that never completes.
  for (const char* unit : {"a.b(:", "a.b(/:", "1:", "/:"}) EXPECT_EQ(ParseStackTraceToString(repeat(unit)), "") << unit;
  // An overlong argument list is still a frame, and the unreadable line after it does not end the
  // reading.
  EXPECT_EQ(ParseStackTraceToString("A.B " + repeat("(") + ") (at x/y.cpp:3)\n" + repeat("a.b(:") +
                                    "\nC.D () (at z/w.cpp:4)"),
            "<y.cpp, L3> A:: B\n<w.cpp, L4> C:: D\n");
}

}  // namespace
}  // namespace Orvane::PlatformUtil
