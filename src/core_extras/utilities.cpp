/*
 * Stateless helpers for arithmetic, Unix time, device facts and failed checks. The Unix
 * conversions pick a time zone by the kind they are given and count seconds from Reference.
 */
#include "core_extras/utilities.h"

#include "core/time/time_util.h"
#include "engine/time/time_zone.h"
#include "platform/log.h"
#include "platform/phone/device.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace tidelark::Tarsel {

float Math::Frac(float x) {
    // Rounding goes down, not towards zero, so -0.25 gives 0.75.
    return x - std::floor(x);
}

float Math::RateLimit(float prevValue, float value, float posRateLimit, float negRateLimit) {
    const float change = value - prevValue;
    if (change > posRateLimit) return prevValue + posRateLimit;
    // The lower limit is given as a positive size. From 10, with limits 2 up and 3 down, a target
    // of 20 gives 12, 5 gives 7, and 9 is reached at once.
    return change < -negRateLimit ? prevValue - negRateLimit : value;
}

double UnixTimeHelper::Now() {
    // Reads the device's clock without the server correction that TimeUtil::now() adds.
    return (TimeUtil::systemNow() - Reference).totalSeconds();
}

double UnixTimeHelper::ToUnixTimestamp(const DateTime& dateTime, DateTimeKind kind) {
    if (kind == DateTimeKind::Unspecified)
        logWarning("Possible wrong conversion to Unix Timestamp due to unknown DateTimeKind: Unspecified");
    const TimeZone zone = kind == DateTimeKind::Utc ? TimeZone::utc() : TimeZone::device();
    return (zone.toInstant(dateTime) - Reference).totalSeconds();
}

DateTime UnixTimeHelper::ToDateTime(double unixTimestamp, DateTimeKind kind) {
    // Unspecified yields UTC here, whereas ToUnixTimestamp reads it as local.
    const TimeZone zone = kind == DateTimeKind::Local ? TimeZone::device() : TimeZone::utc();
    return zone.toLocal(Reference + Duration::fromSeconds(unixTimestamp));
}

std::int64_t SystemTime::UptimeSinceBoot() {
    timespec uptime{};
    // This clock also counts time spent asleep, unlike CLOCK_MONOTONIC.
    clock_gettime(CLOCK_BOOTTIME, &uptime);
    return std::int64_t(uptime.tv_sec) * 1000;
}

std::string DeviceInfo::GetSystemLanguage() {
    auto language = phone<Device>().language();
    std::ranges::replace(language, '_', '-');
    return language;
}

void Asserts::Assert(bool value, std::string_view msg, std::source_location where) {
    if (value) return;
    // Execution goes on after a failed check.
    logError("assertion failed @ {} ({}){}{}", where.file_name(), where.line(), msg.empty() ? "" : "\nmessage: ", msg);
}

} // namespace tidelark::Tarsel
