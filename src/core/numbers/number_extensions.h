// Numbers as screens show them, and their culture-independent text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tidelark {

struct NumberExtensions {
    /// "12.3K", "1.23M": three digits, rounded down. `format` is for what is below 1,000 or beyond the billions.
    static std::string toBigRounded(int64_t num, std::string_view format = "N0");
    static std::string toBigRoundedF(float num, std::string_view format);

    /// A place in the player's language: "21st", "21.", "21-ше".
    static std::string toOrdinal(int num, std::string_view format = {});
    static std::string toOrdinalSuffix(int num);

    static std::string toCulturalInvariantString(float num);
    static std::string toCulturalInvariantString(double num);
    /// The double that the float's text stands for: 0.99f gives exactly 0.99.
    static double toCulturalInvariantDouble(float num);
    /// Throws FormatError.
    static float parseWithCulturalInvariance(std::string_view text);
};

} // namespace tidelark
