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

} // namespace
} // namespace tidelark
