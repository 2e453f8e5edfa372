/*
 * Pins down exact results for text in which bytes, UTF-16 units and characters count differently,
 * and for country names and numbers written by language. The checks share no state. Cultures are
 * looked up by short code and dereferenced at once, so a code used here has to exist.
 */
#include "engine/strings/country_names.h"
#include "engine/strings/format.h"
#include "engine/strings/strings.h"
#include "engine/strings/utf8.h"

#include <gtest/gtest.h>

namespace tidelark {
namespace {

TEST(Utf8, CountsAndCutsWholeCharacters) {
    const std::string text = "aż🐟b";
    EXPECT_EQ(codePointCount(text), 4);
    EXPECT_EQ(utf16Length(text), 5);
    // The fish takes two UTF-16 units, so a limit of 3 would split it and the cut falls after 2.
    EXPECT_EQ(truncateUtf16(text, 3), "aż");
    EXPECT_EQ(firstCodePoints(text, 3), "aż🐟");
    EXPECT_EQ(toUtf8(toUtf16(text)), text);
    // The two bytes begin a longer sequence that never completes, and together become one
    // replacement character.
    EXPECT_EQ(toCodePoints("a\xF0\x9F"), U"a\uFFFD");
}

TEST(Strings, HandleTextBeyondAscii) {
    EXPECT_EQ(toUpper("żółw їжак"), "ŻÓŁW ЇЖАК");
    EXPECT_EQ(trim("\u00A0 a b\n"), "a b");
    EXPECT_LT(compareAlphabetically("école", "Zebra"), 0);
    EXPECT_EQ(split("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
    // Inserted text is not searched again, or this would never end.
    EXPECT_EQ(replaceAll("aaa", "a", "ab"), "ababab");
    EXPECT_EQ(parseInt(" +12 "), 12);
    // 2147483648 is one more than a 32-bit int holds.
    for (const char* text : {"", "1x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(parseInt(text)) << text;
}

TEST(CountryNames, AreWrittenInTheLanguage) {
    const auto& german = *Culture::find("de");
    const auto& brazilian = *Culture::find("br");
    const auto& ukrainian = *Culture::find("uk");
    EXPECT_EQ(countryName("Germany", german), "Deutschland");
    EXPECT_EQ(countryName("united states", brazilian), "Estados Unidos");
    EXPECT_EQ(countryName("Czechia", ukrainian), "Чехія");
    EXPECT_EQ(countryName("Turkey", german), "Türkei");
    // English, and a name that is no country, stay as they are written.
    EXPECT_EQ(countryName("United Kingdom", *Culture::find("en")), "United Kingdom");
    EXPECT_EQ(countryName("Atlantis", german), "Atlantis");
    EXPECT_EQ(countryName("", german), "");
}

TEST(Format, WritesNumbers) {
    const struct {
        FormatArgument number;
        const char *format, *expected, *language = "en";
    } cases[] = {
        {1234567, "N0", "1,234,567"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
        {0, "N1", "0.0"},
        {999.96f, "N1", "1,000.0"},
        {1.005f, "F2", "1.01"},
        {-0.004, "F2", "0.00"},
        {0.005, "F2", "0.01"},
        {0.125f, "p1", "12.5%"},
        {0, "P0", "0%"},
        {1234.5, "#,###.##", "1,234.5"},
        {0.5, "#,###.##", ".5"},
        {-5, "00", "-05"},
        {59.6, "00", "60"},
        {255, "X4", "00FF"},
        {7, "D3", "007"},
        {0.1f, "", "0.1"},
        {0.0f, "", "0"},
        {100.0f, "", "100"},
        {0.00001, "", "1E-05"},
        {1.5e20, "", "1.5E+20"},
        {1234.5, "N1", "1.234,5", "br"},
        {1234.5, "N1", "1\u00A0234,5", "uk"},
        {0.5, "P0", "50\u00A0%", "fr"},
    };
    // Rounding goes by the short decimal digits: 1.005f is stored slightly below 1.005 yet gives
    // 1.01. A value such as -0.004 loses its sign once it rounds to zero.
    for (const auto& [number, format, expected, language] : cases)
        EXPECT_EQ(formatNumber(number, format, *Culture::find(language)), expected);
}

TEST(Format, FillsPatternsAndRefusesBadOnes) {
    // Doubled braces are literal, so {{ and }} enclose the kg that {1} brings in.
    EXPECT_EQ(formatText("{{{1}}} {0:N0} {2}", 1000, "kg", true), "{kg} 1,000 True");
    for (const char* pattern : {"{1}", "{0", "}", "{name}"})
        EXPECT_THROW(formatText(pattern, 1), FormatError) << pattern;
}

} // namespace
} // namespace tidelark
