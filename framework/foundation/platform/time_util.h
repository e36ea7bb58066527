#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace Orvane {

// Always UTC.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

// Time stamps, day keys and time texts, by the host's calendar clock.
namespace TimeUtil {

inline constexpr DateTime UNIX_EPOCH{};
inline constexpr int DT_MINUTE = 60;
inline constexpr int DT_HOUR = 3600;
inline constexpr int DT_DAY = 86400;

DateTime UtcNow();

// Seconds since the epoch, rounded to the nearest. They stop at the largest int, in 2038.
int GetTimeStamp();
int GetTimeStamp(DateTime date);
DateTime ConvertTimeStampToDateTime(double seconds);

// Seconds, despite the name, with their fraction.
double GetTimeStampMS();

std::string GetYYYYMMDD();

// Midnight at the start of that day. Throws FormatException unless it is eight digits of a real date.
DateTime GetDateTimeFromYYYYMMDD(std::string_view date);

DateTime GetTomorrow();
DateTime GetYesterday();

// Seconds until the next midnight.
int GetTodayRemain();

// "+09:30"; UTC itself is "-00:00".
std::string GetTimeZoneOffset();

// " about 2 hours ago", with the leading blank. Negative seconds lie in the future.
std::string ConvertTimeAgo(int seconds);

// "01:01:01", or "00:59" below an hour. A negative time shows as zero with `forcePositive`, and as dashes without.
std::string ConvertTime_HHMMSS(int seconds, bool forceDisplayHours = false, bool forcePositive = true);
std::string ConvertTime_HHMMSS(float seconds, bool forceDisplayHours = false);

}  // namespace TimeUtil
}  // namespace Orvane
