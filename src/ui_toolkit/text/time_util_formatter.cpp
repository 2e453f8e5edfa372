/*
 * Splits a duration into units and fits them into text. TimeUtilFormatter mostly picks translation
 * keys by size and number, whereas FormatUtil chooses among three fixed patterns through
 * byLargestUnit(). Where tests follow one another, a later one relies on the earlier ones having
 * failed.
 */
#include "ui_toolkit/text/time_util_formatter.h"

#include "core/localization/translate.h"
#include "core/time/time_util.h"
#include "engine/strings/format.h"

namespace tidelark {
namespace {

Duration clipped(Duration duration, bool clipToZero) {
    return clipToZero ? std::max(duration, Duration::zero()) : duration;
}

std::string counted(std::string_view key, int value) {
    return translate(key, {{"value", std::to_string(value)}});
}

// One has its own key without a number; zero takes the plural.
std::string daysText(int days) {
    return days == 1 ? translate("common.time.day") : counted("common.time.days", days);
}
std::string hoursText(int hours) {
    return hours == 1 ? translate("common.time.hour") : counted("common.time.hours", hours);
}

std::string daysAndHoursText(Duration span) {
    return span.hours() == 0 ? daysText(span.days())
                             : formatText("{0}, {1}", daysText(span.days()), hoursText(span.hours()));
}

// Seconds are left out once there is a day. 90 seconds fill withMinutes with 1 and 30, and 3661
// seconds fill withHours with 1, 1 and 1. A negative span, which nothing clips here, ends in
// withMinutes.
std::string byLargestUnit(Duration span, const char* withDays, const char* withHours, const char* withMinutes) {
    if (span.days() >= 1) return formatText(withDays, span.days(), span.hours(), span.minutes());
    if (span.hours() >= 1) return formatText(withHours, span.hours(), span.minutes(), span.seconds());
    return formatText(withMinutes, span.minutes(), span.seconds());
}

} // namespace

// 9 days 23 hours still names the hours, 10 days 5 hours only the days.
std::string TimeUtilFormatter::timeRemainingFormat(Duration duration, bool clipToZero) {
    const auto span = clipped(duration, clipToZero);
    if (span.days() >= 10) return daysText(span.days());
    if (span.days() >= 1) return daysAndHoursText(span);
    // An unclipped negative span of more than a day also comes here, and totalHours() keeps its
    // days in the hours.
    return formatText("{0:00}:{1:00}:{2:00}", int(span.totalHours()), span.minutes(), span.seconds());
}

// Keeps the hours even at zero, unlike daysAndHoursText().
std::string TimeUtilFormatter::timeRemainingFormatDaysWithHours(Duration duration, bool clipToZero) {
    const auto span = clipped(duration, clipToZero);
    return daysText(span.days()) + " " + hoursText(span.hours());
}

// Minutes run on past 59, because no field holds the hours.
std::string TimeUtilFormatter::timeRemainingFormatMMS(Duration duration, bool clipToZero) {
    const auto span = clipped(duration, clipToZero);
    return formatText("{0:00}:{1:00}", int64_t(span.totalMinutes()), span.seconds());
}

std::string TimeUtilFormatter::timeRemainingFormatSS(Duration duration, bool clipToZero) {
    return formatText(":{0:00}", clipped(duration, clipToZero).totalSeconds());
}

std::string TimeUtilFormatter::timeRemainingFormatDDHHMMSS(Duration duration, bool clipToZero) {
    const auto span = clipped(duration, clipToZero);
    return formatText("{0:00}:{1:00}:{2:00}:{3:00}", span.days(), span.hours(), span.minutes(), span.seconds());
}

// One day is the exception that names a second unit: 1 day 5 hours gives both, 2 days 23 hours
// only the days. Zero ends as 0 seconds.
std::string TimeUtilFormatter::timeRemainingFormatApproximation(Duration duration, bool clipToZero) {
    const auto span = clipped(duration, clipToZero);
    if (span.days() >= 2) return daysText(span.days());
    if (span.days() == 1) return daysAndHoursText(span);
    if (span.hours() >= 1) return hoursText(span.hours());
    if (span.minutes() >= 2) return counted("common.time.minutes", span.minutes());
    return span.minutes() == 1 ? translate("common.time.minute") : counted("common.time.seconds", span.seconds());
}

// Nothing is clipped, so a negative duration passes the first test and reads as now, just as 119
// seconds do.
std::string TimeUtilFormatter::timeElapsedFormat(Duration duration) {
    if (duration.totalMinutes() < 2) return translate("common.time.now");
    if (duration.totalHours() < 1) return counted("common.time.min-ago-plural", duration.minutes());
    if (duration.days() < 1)
        return counted(duration.hours() == 1 ? "common.time.hr-ago" : "common.time.hr-ago-plural", duration.hours());
    // Whole division leaves 0 for up to 6 days, which are then counted in days; 13 days make 1
    // week and 14 make 2.
    const int weeks = duration.days() / 7;
    if (weeks == 0)
        return counted(duration.days() == 1 ? "common.time.day-ago" : "common.time.day-ago-plural", duration.days());
    return counted(weeks == 1 ? "common.time.week-ago" : "common.time.week-ago-plural", weeks);
}

// Goes by elapsed time, not by the calendar: 24 to 47 hours count as yesterday, and 12 to 23 as
// earlier today.
std::string TimeUtilFormatter::timeElapsedFormatFriends(Duration duration) {
    const auto span = clipped(duration, true);
    if (span.days() >= 14) return translate("social.friends.a-while-ago");
    if (span.days() >= 7) return translate("social.friends.last-week");
    if (span.days() >= 2) return counted("common.time.day-ago-plural", span.days());
    if (span.days() == 1) return translate("social.friends.yesterday");
    if (span.hours() >= 12) return counted("social.friends.earlier-today", span.hours());
    if (span.hours() >= 2) return counted("common.time.hr-ago-plural", span.hours());
    // One translated phrase is put into another. Whatever is under two hours comes here, including
    // a negative duration clipped to zero.
    return translate("social.friends.less-than", {{"value", counted("common.time.hr-ago", 1)}});
}

bool TimeUtilFormatter::isToday(Instant instant) {
    return TimeUtil::isToday(instant);
}
int64_t TimeUtilFormatter::toUnixTime(const DateTime& date) {
    return TimeUtil::toUnixTime(date);
}
DateTime TimeUtilFormatter::fromUnixTime(int64_t seconds) {
    return TimeUtil::fromUnixTime(seconds);
}

std::string FormatUtil::GetFormattedTime(Duration span) {
    return byLargestUnit(span, "{0}d {1:00}h {2:00}m", "{0}:{1:00}:{2:00}", "{0:00}:{1:00}");
}

std::string FormatUtil::GetFormattedTimeWithLetters(Duration span) {
    return byLargestUnit(span, "{0}d {1:00}h {2:00}m", "{0}h:{1:00}m:{2:00}s", "{0:00}m:{1:00}s");
}

// The closing m tells days, hours and minutes from hours, minutes and seconds, which would
// otherwise look the same.
std::string FormatUtil::GetFormattedTimeNoLetters(Duration span) {
    return byLargestUnit(span, "{0}:{1:00}:{2:00}m", "{0}:{1:00}:{2:00}", "{0:00}:{1:00}");
}

} // namespace tidelark
