/*
 * Checks the address validator against a list of accepted texts and a list of refused ones, naming
 * the text that fails.
 */
#include "connection/accounts/email_address_validator.h"

#include <gtest/gtest.h>

namespace tidelark {
namespace {

TEST(EmailAddressValidator, TellsAddressesFromOtherText) {
    for (const char* good : {"Anna.B+fish@mail.example.org", R"("a b"@example.org.)", "żuk@przykład.pl"})
        EXPECT_TRUE(EmailAddressValidator::isValid(good)) << good;
    // An upper-case domain is refused, though upper case before the @ passes.
    for (const char* bad :
         {"", "@example.org", "a..b@example.org", "a@EXAMPLE.ORG", "a@example", "a@example.c0", "a b@example.org"})
        EXPECT_FALSE(EmailAddressValidator::isValid(bad)) << bad;
}

} // namespace
} // namespace tidelark
