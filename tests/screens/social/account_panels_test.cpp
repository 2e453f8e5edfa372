/*
 * Checks the helpers behind the phone verification panels: the message for a refusal, the wait in
 * minutes, the shortest number accepted and the country chosen at first. These are static
 * functions, so most tests need no running game. The last test boots one to read the country list
 * from the resources and runs it through the same parser and default choice.
 */
#include "engine/content/asset.h"
#include "engine/content/resources.h"
#include "screens/social/account/auth_utils.h"
#include "screens/social/account/complete_account_validation_modal_controller.h"
#include "screens/social/account/start_account_validation_modal_controller.h"
#include "tests/app/booted_game.h"

namespace tidelark {
namespace {

using enum AccountVerificationCode;
using Start = StartAccountValidationModalController;

TEST(AccountPanels, EachRefusalHasItsMessageAndTheRestTheDefault) {
    const std::pair<std::optional<AccountVerificationCode>, const char*> cases[] = {
        {MAX_SMS_SEND_ATTEMPTS, "auth.verification.status.max-sms-attempts"},
        {MAX_CODE_ATTEMPTS, "auth.verification.status.max-code-attempts"},
        {INCORRECT_CODE, "auth.verification.status.incorrect-code"},
        {VERIFICATION_NOT_STARTED_OR_EXPIRED, "auth.verification.status.expired"},
        {VERIFICATION_IN_PROGRESS_ON_DIFFERENT_NUMBER, "auth.verification.status.in-progress"},
        {INVALID_PHONE_NUMBER, "auth.verification.status.invalid-number"},
        {UNKNOWN, "auth.verification.status.default"},
        {PHONE_NUMBER_NOT_FOUND, "auth.verification.status.default"},
        {std::nullopt, "auth.verification.status.default"},
    };
    for (const auto& [code, key] : cases) {
        // Stays null when the case has no code, so the default message is also checked for a
        // missing status.
        Ref<AccountVerificationStatus> status;
        if (code) status = makeRef<AccountVerificationStatus>(AccountVerificationStatus{.statusCode = *code});
        EXPECT_EQ(AuthUtils::verificationErrorKey(status), key) << key;
    }
}

TEST(AccountPanels, TheWaitForANewNumberIsShownInWholeMinutesRoundedUp) {
    // The result is the full minutes plus one: 59 seconds give 1, exactly 60 give 2, and 599 give
    // 9 + 1 = 10.
    for (const auto& [seconds, minutes] : {std::pair{1, 1}, {59, 1}, {60, 2}, {119, 2}, {120, 3}, {599, 10}})
        EXPECT_EQ(CompleteAccountValidationModalController::minutesToWait(seconds), minutes) << seconds;
}

TEST(AccountPanels, ANumberNeedsFiveCharacters) {
    EXPECT_FALSE(Start::isSubmittableNumber("5550"));
    EXPECT_TRUE(Start::isSubmittableNumber("55501"));
}

TEST(AccountPanels, TheUnitedStatesAreChosenFirstInAnyCaseOrElseTheFirstCountry) {
    const auto countries = Start::readCountryCodes(
        R"([{"FIELD1": "Canada", "FIELD2": "+1"}, {"FIELD1": "UNITED STATES", "FIELD2": "+1"}])");
    ASSERT_EQ(countries.size(), 2u);
    EXPECT_EQ(countries[1].code, "+1");
    // Both entries share the code "+1", so the country's name has to decide, and it matches
    // despite the capitals.
    EXPECT_EQ(Start::defaultCountryIndex(countries), 1u);
    EXPECT_EQ(Start::defaultCountryIndex({countries[0]}), 0u);
    // An empty list also gives 0, which is no valid index there, so callers must check for
    // emptiness before using it.
    EXPECT_EQ(Start::defaultCountryIndex({}), 0u);
}

using ShippedCountries = BootedGame;

TEST_F(ShippedCountries, HoldTheUnitedStatesAndADiallingCodeForEach) {
    const auto countries = Start::readCountryCodes(loadResource<TextAsset>(Start::countryListResource)->text);
    ASSERT_FALSE(countries.empty());
    EXPECT_EQ(countries[Start::defaultCountryIndex(countries)].country, "United States");
    for (const auto& entry : countries) EXPECT_TRUE(entry.code.starts_with('+')) << entry.country;
}

} // namespace
} // namespace tidelark
