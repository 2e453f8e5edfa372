/*
 * Turns measured server offsets into a tick correction that now() adds to the device's clock.
 * Measurements feed two moving averages, and the offset's average is then stored as ticks.
 * Calendar text and day comparisons go through the device's time zone, while the Unix conversions
 * work in UTC.
 */
#include "core/time/time_util.h"

#include "core/time/simple_moving_average.h"
#include "engine/runtime/frame_system.h"
#include "platform/platform.h"

#include <atomic>
#include <cmath>

namespace tidelark {
namespace {

constexpr int sampleCount = 20;
constexpr float largestDriftSeconds = 60;

thread_local SimpleMovingAverage serverTimeOffsetMovingAverage(sampleCount);
thread_local SimpleMovingAverage roundTripLatencyMovingAverage(sampleCount);
// The offset average in ticks, kept ready for now(). Code that changes the offset samples must set
// this too, or now() goes on using the old correction.
thread_local int64_t offsetTicks = 0;

void forgetSamples() {
    serverTimeOffsetMovingAverage.clearSamples();
    roundTripLatencyMovingAverage.clearSamples();
    offsetTicks = 0;
}

// The samples outlive a soft restart, but not the runtime.
const FrameSystem clockReset(FramePhase::Input, nullptr, forgetSamples);

} // namespace

Instant TimeUtil::systemNow() {
    // The real clock stands in until a platform is installed.
    return Instant::fromUnixTicks(Platform::isInstalled() ? platform().clock.utcTicks() : RealClock().utcTicks());
}

Instant TimeUtil::now() {
    const int64_t ticks = systemNow().ticks + offsetTicks;
    // Ten ticks make a microsecond, so this drops the last digit: 12345678 becomes 12345670.
    return Instant::fromUnixTicks(ticks - ticks % 10);
}

void TimeUtil::setCurrentServerTimeOffsetAndLatency(Duration offset, Duration roundTripLatency) {
    auto& offsets = serverTimeOffsetMovingAverage;
    const auto seconds = float(offset.totalSeconds());
    // After a jump, old samples would drag the average for up to 20 measurements. With an average
    // of 2 s, a reading of 70 s is 68 away, so both averages start afresh and the offset is 70 at
    // once. The count test keeps a first measurement from being compared with the empty average of
    // 0.
    if (offsets.Count() > 0 && std::abs(seconds - offsets.average()) > largestDriftSeconds) forgetSamples();
    offsets.addSample(seconds);
    roundTripLatencyMovingAverage.addSample(float(roundTripLatency.totalSeconds()));
    offsetTicks = int64_t(offsets.average() * float(ticksPerSecond));
}

float TimeUtil::averageServerTimeOffsetSeconds() {
    return serverTimeOffsetMovingAverage.average();
}

float TimeUtil::averageRoundTripLatencySeconds() {
    return roundTripLatencyMovingAverage.average();
}

std::optional<TimeZone> TimeUtil::nyTimeZone() {
    return TimeZone::find("America/New_York");
}

DateTime TimeUtil::instantToSystemDateTime(Instant instant) {
    return TimeZone::device().toLocal(instant);
}

std::string TimeUtil::instantToSimpleISO8601Format(Instant instant) {
    return instantToSystemDateTime(instant).format("yyyy-MM-dd'T'HH:mm:ss");
}

std::string TimeUtil::instantToPreciseFormat(Instant instant) {
    return instantToSystemDateTime(instant).format("yyyy-MM-dd'T'HH:mm:ss.fff");
}

std::string TimeUtil::instantToSimpleDateTimeString(Instant instant) {
    return instantToSystemDateTime(instant).format("yyyyMMddTHHmmss");
}

bool TimeUtil::isToday(Instant instant) {
    // Both dates are in the device's zone, so the day turns at local midnight, by the corrected
    // clock.
    return instantToSystemDateTime(instant).date == instantToSystemDateTime(now()).date;
}

int64_t TimeUtil::toUnixTime(const DateTime& dateTime) {
    return std::llrint((dateTime.asUtc() - Instant()).totalSeconds());
}

DateTime TimeUtil::fromUnixTime(int64_t seconds) {
    return DateTime::utc(Instant::fromUnixSeconds(seconds));
}

Duration TimeUtil::getDurationMinusInstant(Instant instant) {
    // A gap of 2 minutes 5 seconds gives 5 seconds, not 125.
    return Duration::fromSeconds((instantToSystemDateTime(now()) - instantToSystemDateTime(instant)).seconds());
}

} // namespace tidelark
