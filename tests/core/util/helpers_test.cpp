/*
 * Checks small helpers for numbers, names, addresses, tables and JSON, mostly as tables of input
 * and expected text. The helpers are independent of each other, but number texts depend on the
 * current culture, which is shared state.
 */
#include "core/time/time_util.h"
#include "core/util/email_address_validator.h"
#include "core/util/name_util.h"
#include "core/util/number_extensions.h"
#include "core/util/object_to_csv.h"
#include "core/util/service_exception.h"
#include "core/util/url_helper.h"
#include "core/util/value_types.h"
#include "engine/json/serializer.h"
#include "engine/strings/culture.h"
#include "tests/core/core_test.h"

namespace tidelark {
namespace {

TEST(NumberExtensions, AbbreviatesRoundingDownAndCountsInOrdinals) {
    // The expected commas and decimal points are those of English, so the culture is fixed first.
    Culture::setCurrent(*Culture::find("en"));
    // At most three digits are kept and the rest is cut: 99,999 becomes 99.9K, where rounding to
    // nearest would give 100K. 1,000 is still written in full, and so is a trillion, which has no
    // suffix.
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
    // Numbers ending in 11 to 13 take "th" whatever their last digit, hence 112th beside 2nd. Zero
    // gets no suffix.
    for (const std::string text : {"0", "1st", "2nd", "3rd", "4th", "11th", "13th", "21st", "112th"})
        EXPECT_EQ(NumberExtensions::toOrdinal(std::stoi(text)), text);
    // Plain widening of 0.99f would give about 0.9900000095.
    EXPECT_EQ(NumberExtensions::toCulturalInvariantDouble(0.99f), 0.99);
}

TEST(NameUtil, ShortensByCharacterAndSkipsEmptyWords) {
    EXPECT_EQ(NameUtil::toAbbrFirstNameFormat(" Anna  Maria Berg"), "A. Maria Berg");
    EXPECT_EQ(NameUtil::toAbbrSecondNameFormat("Anna  Żuk Berg"), "Anna Ż.");
    EXPECT_EQ(NameUtil::toAbbrLastNameFormat("Anna Maria Berg "), "Anna B.");
    EXPECT_EQ(NameUtil::toAbbrLastNameFormat("  "), "");
    // The word has seven letters in fourteen bytes, so the limit counts characters. One letter
    // over the limit is let through; at five the text is cut and the dots come on top of the
    // limit.
    EXPECT_EQ(NameUtil::trimToLength("Рибалка", 6), "Рибалка");
    EXPECT_EQ(NameUtil::trimToLength("Рибалка", 5), "Рибал...");
}

TEST(UrlHelper, GroupsRepeatedKeysAndKeepsEscapes) {
    // Both & and ; separate pairs, only the first = splits a pair, and a pair with an empty key is
    // dropped.
    const auto parameters = UrlHelper::decodeQueryParameters(*Url::parse("game://open?a=1&b=%20;a=3&c&=&d=x=y"));
    EXPECT_EQ(toJsonText(parameters), R"({"a":"1,3","b":"%20","c":"","d":"x=y"})");
}

TEST(EmailAddressValidator, TellsAddressesFromOtherText) {
    // Quotes allow a space before the @, and a final dot after the domain is accepted.
    for (const char* good : {"Anna.B+fish@mail.example.org", R"("a b"@example.org.)", "żuk@przykład.pl"})
        EXPECT_TRUE(EmailAddressValidator::isValid(good)) << good;
    // Capitals are fine before the @ but not in the domain, whose last part must not hold a digit.
    for (const char* bad :
         {"", "@example.org", "a..b@example.org", "a@EXAMPLE.ORG", "a@example", "a@example.c0", "a b@example.org"})
        EXPECT_FALSE(EmailAddressValidator::isValid(bad)) << bad;
}

TEST(ObjectToCSV, QuotesOnlyWhatWouldBreakTheTable) {
    const TemporaryFolder folder;
    // A comma, quote or line break puts a field in quotes, and quotes inside it are doubled.
    ObjectToCSV::dump(std::vector<ServiceException>{{"a, \"b\"", "plain", "two\nlines"}}, folder.path() / "errors.csv");
    EXPECT_EQ(readFile(folder.path() / "errors.csv"),
              "message,errorCode,serviceApi\n\"a, \"\"b\"\"\",plain,\"two\nlines\"\n");
}

TEST(ValueTypes, ReadFromJson) {
    const auto pair = fromJsonText<Pair<int, ValueRange<float>>>(R"({"first":2,"second":{"min":1.5,"max":3}})");
    EXPECT_EQ(pair.second.ToString(), "min 1.5 max 3");
}

TEST_F(CoreTest, TheClockFollowsTheAverageOffsetAndStartsAfreshAfterAJump) {
    const auto offsetAfter = [](double seconds) {
        TimeUtil::setCurrentServerTimeOffsetAndLatency(Duration::fromSeconds(seconds), {});
        return (TimeUtil::now() - TimeUtil::systemNow()).totalSeconds();
    };
    EXPECT_NEAR(offsetAfter(10), 10, 1e-4);
    EXPECT_NEAR(offsetAfter(12), 11, 1e-4);
    EXPECT_NEAR(offsetAfter(100), 100, 1e-4);
    EXPECT_FALSE(TimeUtil::isToday(TimeUtil::now() - Duration::fromDays(365)));
}

} // namespace
} // namespace tidelark
