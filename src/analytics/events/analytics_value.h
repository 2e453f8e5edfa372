// The parameters of an analytics event. A value keeps its exact type, because the providers' formats tell them apart.
#pragma once

#include "engine/describe/enums.h"
#include "engine/object/containers.h"
#include "platform/phone/sdk/sdk_value.h"

#include <optional>

namespace tidelark {

class AnalyticsValue {
public:
    AnalyticsValue() = default;
    AnalyticsValue(std::string text) : _value(std::move(text)) {}
    AnalyticsValue(std::string_view text) : _value(std::string(text)) {}
    AnalyticsValue(const char* text) : _value(std::string(text)) {}
    AnalyticsValue(std::vector<std::string> texts) : _value(std::move(texts)) {}
    template <std::floating_point Real>
    AnalyticsValue(Real number) : _value(number) {}
    template <std::integral Integer>
    AnalyticsValue(Integer number) {
        if constexpr (std::same_as<Integer, bool>) _value = number;
        else if constexpr (sizeof number <= sizeof(int)) _value = int(number);
        else _value = std::int64_t(number);
    }
    template <class Enum>
        requires std::is_enum_v<Enum>
    AnalyticsValue(Enum value) : _value(enumName(value)) {}
    template <class T>
    AnalyticsValue(const std::optional<T>& value) : AnalyticsValue(value ? AnalyticsValue(*value) : AnalyticsValue()) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(_value); }
    /// Null for a value of any other type: nothing is converted.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&_value);
    }
    /// In the invariant culture; empty for null.
    std::string text() const;
    const SdkValue& forSdk() const { return _value; }

    bool operator==(const AnalyticsValue&) const = default;

private:
    SdkValue _value;
};

using AnalyticsParameters = OrderedMap<std::string, AnalyticsValue>;

namespace CoreAnalyticsUtils {

/// The platform that the backends know this client as.
inline std::string getPlatformString() {
    return "android";
}

/// Overwrites equal keys.
void copyInto(AnalyticsParameters& target, const AnalyticsParameters& source);
/// "[WHAT=menu][COUNT=3]", without the null values.
std::string getStringFromDictionary(const AnalyticsParameters& parameters);

} // namespace CoreAnalyticsUtils

/// To two decimals, halves to the even digit.
double roundedForAnalytics(double value);

} // namespace tidelark
