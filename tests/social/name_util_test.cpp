#include "social/users/name_util.h"

#include <gtest/gtest.h>

namespace tidelark {
namespace {

TEST(NameUtil, ShortensByCharacterAndSkipsEmptyWords) {
    EXPECT_EQ(NameUtil::toAbbrFirstNameFormat(" Anna  Maria Berg"), "A. Maria Berg");
    EXPECT_EQ(NameUtil::toAbbrSecondNameFormat("Anna  Żuk Berg"), "Anna Ż.");
    EXPECT_EQ(NameUtil::toAbbrLastNameFormat("Anna Maria Berg "), "Anna B.");
    EXPECT_EQ(NameUtil::toAbbrLastNameFormat("  "), "");
    EXPECT_EQ(NameUtil::trimToLength("Рибалка", 6), "Рибалка");
    EXPECT_EQ(NameUtil::trimToLength("Рибалка", 5), "Рибал...");
}

TEST(NameUtil, AShortenedNameIsOneLineOfValidText) {
    EXPECT_EQ(NameUtil::trimToLength("Tab\tBell\aLine\nEnd", 30), "Tab Bell Line End");
    EXPECT_EQ(NameUtil::trimToLength("Line\nBreak\x7f\u0085Go", 30), "Line Break  Go");
    // The server takes these separators, which would start a new line as a line feed does.
    EXPECT_EQ(NameUtil::trimToLength("Big\u2028Fish\u2029Lake", 30), "Big Fish Lake");
    // A broken sequence counts as one character, and a cut never splits one.
    EXPECT_EQ(NameUtil::trimToLength("Ab\xff\xc3"), "Ab\uFFFD\uFFFD");
    EXPECT_EQ(NameUtil::trimToLength("\xe2\x82"
                                     "Fishing Friends Forever",
                                     5),
              "\uFFFDFish...");
    EXPECT_EQ(NameUtil::trimToLength("🎣🎣🎣🎣🎣🎣🎣🎣", 5), "🎣🎣...");
}

} // namespace
} // namespace tidelark
