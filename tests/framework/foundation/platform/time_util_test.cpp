/*
 * Checks calendar days, time zone offsets and the wording of durations. The day tests set the
 * host's clock ten and a half seconds before midnight at the end of a leap day, with an offset
 * that already puts local time in March, so a day taken from local time would show. The text tests
 * walk along the limits where the wording changes.
 */
#include "framework/foundation/platform/time_util.h"

#include <climits>

#include "framework/foundation/exceptions.h"
#include "tests/support/engine_test.h"

namespace Orvane::TimeUtil {
namespace {

using TimeUtilTest = EngineTest;

TEST_F(TimeUtilTest, DaysAreThoseOfUtc) {
  host.calendarStart = 1'709'251'189.5;  // 2024-02-29 23:59:49.5
  host.deviceInfo.utcOffsetMinutes = 570;
  EXPECT_EQ(GetTimeStamp(), 1'709'251'190);
  EXPECT_EQ(GetYYYYMMDD(), "20240229");
  // The time stamp is the half second rounded up, which leaves 10 seconds to midnight.
  EXPECT_EQ(GetTodayRemain(), 10);
  EXPECT_EQ(GetTomorrow(), GetDateTimeFromYYYYMMDD("20240301"));
  EXPECT_EQ(GetTimeStamp(GetYesterday()), 1'709'078'400);
  for (const char* date : {"20230229", "2024011", "20241301", "+2024011", "00000101"}) {
    EXPECT_THROW(GetDateTimeFromYYYYMMDD(date), FormatException) << date;
  }
}

TEST_F(TimeUtilTest, Texts) {
  using Cases = std::map<int, std::string>;
  for (const auto& [minutes, text] : Cases{{570, "+09:30"}, {-210, "-03:30"}, {0, "-00:00"}}) {
    host.deviceInfo.utcOffsetMinutes = minutes;
    EXPECT_EQ(GetTimeZoneOffset(), text);
  }
  // 60 seconds still count as less than a minute and 61 do not. Negative values lie in the future;
  // INT_MIN has no positive int, and its 2,147,483,648 seconds make 24,855 whole days.
  for (const auto& [seconds, text] : Cases{{60, " less than a minute ago"},
                                           {61, " about a minute ago"},
                                           {3600, " 60 minutes ago"},
                                           {86400, " about 24 hours ago"},
                                           {-86401, " a day from now"},
                                           {INT_MIN, " 24855 days from now"}}) {
    EXPECT_EQ(ConvertTimeAgo(seconds), text);
  }
  // Hours appear once there is a full one and do not wrap at 24: 360,000 seconds are 100 hours.
  for (const auto& [seconds, text] : Cases{{-5, "00:00"}, {3599, "59:59"}, {3661, "01:01:01"}, {360000, "100:00:00"}}) {
    EXPECT_EQ(ConvertTime_HHMMSS(seconds), text);
  }
  EXPECT_EQ(ConvertTime_HHMMSS(59.9f, true), "00:00:59");
  EXPECT_EQ(ConvertTime_HHMMSS(-5, false, false), "--:--");
}

}  // namespace
}  // namespace Orvane::TimeUtil
