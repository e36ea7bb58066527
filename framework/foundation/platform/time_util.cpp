/*
 * Turns the host's calendar clock into time stamps, UTC days and display texts. Each function that
 * needs the current time gets it through GetTimeStampMS, so they all follow the same clock. Days
 * begin at midnight UTC, whatever the device's time zone, and the text functions work on plain
 * second counts without reading the clock.
 */
#include "framework/foundation/platform/time_util.h"

#include "engine/core/format.h"
#include "engine/host/application.h"
#include "framework/foundation/text/parse.h"

namespace Orvane::TimeUtil {

using namespace Engine;
using namespace std::chrono;

namespace {

constexpr struct {
  std::string_view prefixAgo = "", prefixFromNow = "";
  std::string_view suffixAgo = "ago", suffixFromNow = "from now";
  std::string_view seconds = "less than a minute";
  std::string_view minute = "about a minute", minutes = "{0} minutes";
  std::string_view hour = "about an hour", hours = "about {0} hours";
  std::string_view day = "a day", days = "{0} days";
  std::string_view wordSeparator = " ";
} TIMEAGO_STRINGS;

int RoundedSeconds(microseconds span) { return RoundToInt(duration<double>(span).count()); }

// Flooring goes to the earlier midnight even for times before the epoch, where truncation would go
// to the later one.
sys_days Today() { return floor<days>(UtcNow()); }

std::string SpanText(int64_t span) {
  const auto counted = [&](int unit, std::string_view one, std::string_view many) {
    // The division drops the remainder, so 7199 seconds are still "about an hour". The singular
    // texts have no placeholder and ignore the count.
    return Format(span / unit == 1 ? one : many, span / unit);
  };
  // The comparisons are strict, so an exact unit is told in the next smaller one: 86400 seconds
  // give "about 24 hours", and 3600 give "60 minutes".
  if (span > DT_DAY) return counted(DT_DAY, TIMEAGO_STRINGS.day, TIMEAGO_STRINGS.days);
  if (span > DT_HOUR) return counted(DT_HOUR, TIMEAGO_STRINGS.hour, TIMEAGO_STRINGS.hours);
  if (span > DT_MINUTE) return counted(DT_MINUTE, TIMEAGO_STRINGS.minute, TIMEAGO_STRINGS.minutes);
  return std::string(TIMEAGO_STRINGS.seconds);
}

}  // namespace

DateTime UtcNow() { return ConvertTimeStampToDateTime(GetTimeStampMS()); }

int GetTimeStamp() { return RoundToInt(GetTimeStampMS()); }
int GetTimeStamp(DateTime date) { return RoundedSeconds(date - UNIX_EPOCH); }
double GetTimeStampMS() { return Application::host().calendarTime(); }

DateTime ConvertTimeStampToDateTime(double seconds) {
  return UNIX_EPOCH + round<microseconds>(duration<double>(seconds));
}

std::string GetYYYYMMDD() {
  const year_month_day date = Today();
  return Format("{0:0000}{1:00}{2:00}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

DateTime GetDateTimeFromYYYYMMDD(std::string_view date) {
  // Checking for eight digits first keeps signs and blanks out, and the largest such number,
  // 99999999, fits an int.
  if (date.size() == 8 && date.find_first_not_of("0123456789") == date.npos) {
    const int digits = RequireInt(date);
    // 20240229 splits into 2024, 2 and 29. ok() then rejects days that the calendar lacks, such as
    // 20230229.
    const year_month_day parsed = year(digits / 10000) / (digits / 100 % 100) / (digits % 100);
    if (parsed.ok() && parsed.year() > year(0)) return sys_days(parsed);
  }
  throw FormatException(Format("\"{0}\" is not a date in the form yyyyMMdd.", date));
}

DateTime GetTomorrow() { return Today() + days(1); }
DateTime GetYesterday() { return Today() - days(1); }

int GetTodayRemain() {
  const DateTime now = UtcNow();
  // Ranges from 86400 at midnight exactly down to 0 in the last half second of the day.
  return RoundedSeconds(floor<days>(now) + days(1) - now);
}

std::string GetTimeZoneOffset() {
  const int offset = Application::host().device().utcOffsetMinutes;
  // The sign is written apart and both parts use the absolute value: -210 minutes give "-03:30",
  // with no second minus before the minutes.
  return Format("{0}{1:00}:{2:00}", offset > 0 ? "+" : "-", std::abs(offset) / 60, std::abs(offset) % 60);
}

std::string ConvertTimeAgo(int seconds) {
  const auto& words = TIMEAGO_STRINGS;
  const bool isFuture = seconds < 0;
  // The span is widened before std::abs because the smallest int has no positive counterpart. The
  // separator is written even beside an empty prefix.
  return Format("{0}{3}{1}{3}{2}", isFuture ? words.prefixFromNow : words.prefixAgo,
                SpanText(std::abs(int64_t{seconds})), isFuture ? words.suffixFromNow : words.suffixAgo,
                words.wordSeparator);
}

std::string ConvertTime_HHMMSS(int seconds, bool forceDisplayHours, bool forcePositive) {
  if (seconds < 0 && !forcePositive) return forceDisplayHours ? "--:--:--" : "--:--";
  const int shown = std::max(seconds, 0);
  const std::string rest = Format("{0:00}:{1:00}", shown % DT_HOUR / DT_MINUTE, shown % DT_MINUTE);
  // Hours do not wrap into days: 90000 seconds show as "25:00:00".
  return shown >= DT_HOUR || forceDisplayHours ? Format("{0:00}:{1}", shown / DT_HOUR, rest) : rest;
}

std::string ConvertTime_HHMMSS(float seconds, bool forceDisplayHours) {
  // Rounds down, so 59.9 shows as "00:59". Negative values end up as zero, since `forcePositive`
  // keeps its default.
  return ConvertTime_HHMMSS(FloorToInt(seconds), forceDisplayHours);
}

}  // namespace Orvane::TimeUtil
