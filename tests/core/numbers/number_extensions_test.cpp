/*
 * Checks how numbers are shortened and turned into ordinals in several languages. The formatting
 * follows the current culture, which is set through a static call and outlives a test, so the
 * tests set the culture they need and the multilingual ones put English back.
 */
#include "core/numbers/number_extensions.h"
#include "engine/strings/culture.h"

#include <gtest/gtest.h>

#include <tuple>

namespace tidelark {
namespace {

TEST(NumberExtensions, AbbreviatesRoundingDownAndCountsInOrdinals) {
    Culture::setCurrent(*Culture::find("en"));
    // Up to three digits are kept and the rest is cut off, so 99,999 shows as 99.9K and never as a
    // 100K not yet reached. 1,000 is still written in full, and so is a trillion, which has no
    // unit here.
    for (const auto& [number, text] :
         std::vector<std::pair<int64_t, std::string>>{{-5, "-5"},
                                                      {1'000, "1,000"},
                                                      {12'000, "12K"},
                                                      {99'999, "99.9K"},
                                                      {123'456, "123K"},
                                                      {1'234'567, "1.23M"},
                                                      {2'500'000'000, "2.5B"},
                                                      {1'000'000'000'000, "1,000,000,000,000"}})
        EXPECT_EQ(NumberExtensions::toBigRounded(number), text);
    // stoi stops at the first letter, so each expected text also supplies its number. 11, 13 and
    // 112 take th despite their last digits.
    for (const std::string text : {"0", "1st", "2nd", "3rd", "4th", "11th", "13th", "21st", "112th"})
        EXPECT_EQ(NumberExtensions::toOrdinal(std::stoi(text)), text);
    // Plain widening of the float would give about 0.9900000095, which is not equal to 0.99.
    EXPECT_EQ(NumberExtensions::toCulturalInvariantDouble(0.99f), 0.99);
}

TEST(NumberExtensions, WritesPlacesAsEachLanguageDoes) {
    // Ukrainian endings follow the spoken word and not just the last digit: 12 differs from a bare
    // 2, while 40 and 1,000 have their own. Zero gets no ending.
    const std::vector<std::tuple<std::string, int, std::string>> cases = {
        {"fr", 1, "1er"},      {"fr", 2, "2e"},      {"de", 15, "15."},   {"pl", 3, "3."},
        {"es", 2, "2.\u00BA"}, {"br", 4, "4\u00BA"}, {"uk", 1, "1-ше"},   {"uk", 12, "12-те"},
        {"uk", 23, "23-тє"},   {"uk", 27, "27-ме"},  {"uk", 40, "40-ве"}, {"uk", 1'000, "1\u00A0000-не"},
        {"uk", 0, "0"},
    };
    for (const auto& [language, number, text] : cases) {
        Culture::setCurrent(*Culture::find(language));
        EXPECT_EQ(NumberExtensions::toOrdinal(number, "N0"), text) << language << " " << number;
    }
    // Runs under the culture of the last case, Ukrainian.
    EXPECT_EQ(NumberExtensions::toOrdinalSuffix(0), "");
    Culture::setCurrent(*Culture::find("en"));
}

TEST(NumberExtensions, AbbreviatesInTheLanguagesOwnWords) {
    // Units, decimal commas and no-break spaces come from the language, while cutting off instead
    // of rounding up stays the same: 99,999 gives 99,9. Spanish writes 2.5 billion as 2,5 thousand
    // million.
    const std::vector<std::tuple<std::string, int64_t, std::string>> cases = {
        {"uk", 1'000, "1\u00A0000"},
        {"uk", 50'000, "50\u00A0тис."},
        {"uk", 99'999, "99,9\u00A0тис."},
        {"uk", 1'234'567, "1,23\u00A0млн"},
        {"uk", 2'500'000'000, "2,5\u00A0млрд"},
        {"de", 50'000, "50\u00A0Tsd."},
        {"de", 1'234'567, "1,23\u00A0Mio."},
        {"es", 2'500'000'000, "2,5\u00A0mil\u00A0M"},
        {"en", 50'000, "50K"},
    };
    for (const auto& [language, number, text] : cases) {
        Culture::setCurrent(*Culture::find(language));
        EXPECT_EQ(NumberExtensions::toBigRounded(number), text) << language;
    }
    Culture::setCurrent(*Culture::find("en"));
}

} // namespace
} // namespace tidelark
