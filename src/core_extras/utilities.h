// Small stand-alone helpers of the studio's shared library.
#pragma once

#include "engine/describe/enums.h"
#include "engine/time/date_time.h"

#include <source_location>

namespace tidelark::Tarsel {

namespace Math {
inline constexpr float Epsilon = 1e-5f;
inline constexpr float SqrEpsilon = 1e-10f;

/// In [0, 1), also below zero.
float Frac(float x);
float RateLimit(float prevValue, float value, float posRateLimit, float negRateLimit);
} // namespace Math

enum class DateTimeKind { Unspecified, Utc, Local };

/// Seconds since 1970, with fractions.
namespace UnixTimeHelper {
inline constexpr Instant Reference{};

double Now();
/// A time of unspecified kind counts as local, with a warning.
double ToUnixTimestamp(const DateTime& dateTime, DateTimeKind kind);
DateTime ToDateTime(double unixTimestamp, DateTimeKind kind);
} // namespace UnixTimeHelper

namespace SystemTime {
/// In milliseconds, to the whole second.
std::int64_t UptimeSinceBoot();
} // namespace SystemTime

namespace DeviceInfo {
std::string GetSystemLanguage();
} // namespace DeviceInfo

/// Labels the elements of an array with the names of an enumeration.
template <class TargetEnumType>
    requires std::is_enum_v<TargetEnumType>
struct EnumAsIndex {
    static std::string labelOf(std::size_t index) { return enumName(TargetEnumType(index)); }
};

namespace Asserts {
/// Logs an error when `value` is false. Call it through TARSEL_ASSERT.
void Assert(bool value, std::string_view msg = {}, std::source_location where = std::source_location::current());
} // namespace Asserts

} // namespace tidelark::Tarsel

/// Without TARSEL_ASSERTS, not even the arguments are evaluated.
#ifdef TARSEL_ASSERTS
#define TARSEL_ASSERT(...) ::tidelark::Tarsel::Asserts::Assert(__VA_ARGS__)
#else
#define TARSEL_ASSERT(...) static_cast<void>(0)
#endif
