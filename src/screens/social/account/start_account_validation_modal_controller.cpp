/*
 * Collects a country and a phone number and starts a verification or a recovery with them. setup
 * loads the countries, selects one and connects the button; submit then runs startFlow. Its answer
 * leads to the code panel through the completeVerificationFlow callback, to an offer to recover
 * the account that has the number, or to an alert. The load data carries the promise and the
 * status on to the next panel, while the country and the number are read from this one.
 */
#include "screens/social/account/start_account_validation_modal_controller.h"

#include "connection/accounts/auth_service_api.h"
#include "core/localization/translate.h"
#include "core/startup/service_locator.h"
#include "engine/async/waits.h"
#include "engine/content/asset.h"
#include "engine/content/resources.h"
#include "engine/describe/describe.h"
#include "engine/json/serializer.h"
#include "engine/strings/country_names.h"
#include "engine/strings/strings.h"
#include "engine/text/label.h"
#include "engine/text/text_input.h"
#include "screens/social/account/auth_utils.h"
#include "screens/social/account/country_list_item.h"
#include "ui_framework/dialogs/generic_popup.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_toolkit/controls/bel_button.h"
#include "ui_toolkit/lists/bel_general_scroll_adapter.h"

#include <algorithm>

namespace tidelark {

// These are the keys of the JSON entries, so they have to match the resource and not the member
// names.
DESCRIBE(StartAccountValidationModalController::CountryCodes) {
    FIELD_AS(country, "FIELD1");
    FIELD_AS(code, "FIELD2");
}

DESCRIBE(StartAccountValidationModalController, Component) {
    FIELDS(onShowCountryList, onHideCountryList, title, submitInstructions, curCountryText, phoneNumberInputField,
           submitBtn, countryScroll);
    METHODS(OnCountryButtonPressed, OnCountryListCloseButtonPressed, submit);
    NEEDS(authService);
}

using enum AccountVerificationCode;

namespace {

std::string lowered(std::string text) {
    // The parameter is unsigned because std::tolower is undefined for negative values, which a
    // plain char can hold for letters outside ASCII.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

void setText(const Handle<Label>& label, std::string_view text) {
    if (label) label->setText(text);
}

} // namespace

std::vector<StartAccountValidationModalController::CountryCodes>
StartAccountValidationModalController::readCountryCodes(std::string_view json) {
    return fromJsonText<std::vector<CountryCodes>>(json);
}

// An empty list gives 0 as well, so the caller has to rule that out before indexing.
std::size_t StartAccountValidationModalController::defaultCountryIndex(const std::vector<CountryCodes>& countries) {
    const auto found = std::ranges::find_if(
        countries, [](const CountryCodes& entry) { return lowered(entry.country) == "united states"; });
    return found == countries.end() ? 0 : std::size_t(found - countries.begin());
}

// Any character counts, spaces included: "1234" is refused and "12 34" passes.
bool StartAccountValidationModalController::isSubmittableNumber(std::string_view number) {
    return number.size() > 4;
}

Task<> StartAccountValidationModalController::setup(Ref<LoadData> setupData) {
    loadData = std::move(setupData);
    // The list sits on a page that is hidden until it is asked for, and a hidden list never starts by itself.
    if (countryScroll && !countryScroll->IsInitialized()) countryScroll->Init();
    // The items are handed over further down, which needs a list that is ready. Without a list the
    // wait ends at once.
    co_await waitUntil(this, [this] { return !countryScroll || countryScroll->IsInitialized(); });

    countryCodes = readCountryCodes(loadResource<TextAsset>(countryListResource)->text);
    // setup can run again, and the countries would otherwise appear twice.
    countryListItems.clear();
    for (const auto& entry : countryCodes)
        countryListItems.push_back(makeRef<CountryListItemModel>(
            entry.country, entry.code,
            CountryListItemModel::Callback(this, &StartAccountValidationModalController::onItemSelected)));
    // Selected before the list receives the models, so that its rows show the highlight from their
    // first binding.
    if (!countryListItems.empty()) selectCountry(countryListItems[defaultCountryIndex(countryCodes)]);
    // The list gets references to the same models that this panel keeps, so a selection made here
    // reaches the rows.
    if (countryScroll)
        countryScroll->data.ResetItems(
            std::vector<Ref<SimpleBaseModel>>(countryListItems.begin(), countryListItems.end()));

    const bool recovers = loadData && loadData->recoverAccount;
    setText(title, translate(recovers ? "auth.accountManagement.startValidation.recover-title"
                                      : "auth.accountManagement.startValidation.verify-title"));
    setText(submitInstructions, translate(recovers ? "auth.accountManagement.startValidation.recover-instructions"
                                                   : "auth.accountManagement.startValidation.verify-instructions"));

    // The field is not cleared by setup, so a number left from before can make the button usable
    // straight away.
    if (submitBtn) submitBtn->SetInteractable(isSubmittableNumber(typedNumber()));
    if (phoneNumberInputField && !std::exchange(listensToNumber, true))
        phoneNumberInputField->onValueChanged.connect(this, [this](const std::string& number) {
            if (submitBtn) submitBtn->SetInteractable(isSubmittableNumber(number));
        });
}

void StartAccountValidationModalController::OnCountryButtonPressed() {
    onShowCountryList();
    // The chosen country in the middle, so that the list opens where the player is.
    const auto chosen = std::ranges::find(countryListItems, selectedCountryData);
    // With no chosen country among the items, the list opens without a jump.
    if (countryScroll && chosen != countryListItems.end())
        countryScroll->jumpToItem(int(chosen - countryListItems.begin()), {.viewportPoint = 0.5f, .itemPoint = 0.5f});
}

void StartAccountValidationModalController::OnCountryListCloseButtonPressed() {
    onHideCountryList();
}

void StartAccountValidationModalController::onItemSelected(const Ref<CountryListItemModel>& model) {
    selectCountry(model);
    onHideCountryList();
}

void StartAccountValidationModalController::selectCountry(const Ref<CountryListItemModel>& model) {
    if (!model) return;
    selectedCountryData = model;
    // Compared by name because countries can share a dialling code, as the United States and
    // Canada share +1. One pass both marks the new row and clears the old one.
    for (const auto& item : countryListItems) item->setSelected(item->countryName == model->countryName);
    setText(curCountryText, model->countryCode + "   " + countryName(model->countryName));
    // The loop above only changed flags in the models; the rows on screen pick them up when bound
    // again.
    if (countryScroll) countryScroll->rebindVisibleRows();
}

std::string StartAccountValidationModalController::typedNumber() const {
    return phoneNumberInputField ? phoneNumberInputField->text() : std::string();
}

void StartAccountValidationModalController::submit() {
    // The enter key reaches here too, past the button's state and the input lock.
    if (!loadData || !selectedCountryData || !isSubmittableNumber(typedNumber()) || requestUnderWay) return;
    startFlow().done();
}

Task<> StartAccountValidationModalController::startFlow() {
    // Kept locally because setup may replace loadData during the wait, and the answer belongs to
    // the data the request began with.
    const auto data = loadData;
    const auto countryCode = selectedCountryData->countryCode;
    requestUnderWay = true;
    const auto status = co_await AuthUtils::sendStep(lockKey, [&] {
        return data->recoverAccount ? authService->startRecovery(countryCode, typedNumber())
                                    : authService->startVerification(countryCode, typedNumber());
    });
    // Cleared ahead of the checks below, so that a failed or refused step can be submitted again.
    requestUnderWay = false;
    // Without a status, sendStep has shown the alert already.
    if (!status || !alive()) co_return;
    switch (status->statusCode) {
    case IN_PROGRESS:
    case ACCOUNT_RECOVERY_IN_PROGRESS:
        // The next panel works on this same status object, so it has to carry the new code before
        // it is handed over.
        data->status->statusCode = status->statusCode;
        data->completeVerificationFlow(makeRef<CompleteAccountValidationModalController::LoadData>(
            data->status, data->promise, data->recoverAccount));
        break;
    case PHONE_NUMBER_ALREADY_IN_USE: co_await offerRecovery(); break;
    default: AuthUtils::showAccountVerificationError(status);
    }
}

Task<> StartAccountValidationModalController::offerRecovery() {
    // Spaces are taken out for the messages only: "+44" and "12 345" show as "+4412345". The
    // request sends the code and the number separately, as typed.
    const auto fullPhoneNumber = replaceAll(selectedCountryData->countryCode + typedNumber(), " ", "");
    GenericModalData inUse{.title = translate("common.alert"),
                           .message = translate("auth.accountManagement.startValidation.phoneNumberInUse",
                                                {{"fullPhoneNumber", fullPhoneNumber}})};
    inUse.addButton("OK", translate("common.ok"));
    inUse.addButton("RECOVER", translate("auth.accountManagement.startValidation.button.recoverAccount"));
    DialogResult choice;
    try {
        // A popup that ends in an exception counts as a refusal, here and in the confirmation
        // below.
        choice = co_await GenericPopup::show(std::move(inUse));
    } catch (const std::exception&) {
        co_return;
    }
    // The panel can go away while the popup is open, so it is checked after each of these waits
    // before its members are used again.
    if (choice != "RECOVER" || !alive()) co_return;

    GenericModalData confirm{.title = translate("auth.accountManagement.startValidation.button.recoverAccount"),
                             .message = translate("auth.accountManagement.startValidation.confirmation",
                                                  {{"fullPhoneNumber", fullPhoneNumber}})};
    confirm.addButton("no", translate("common.no")).actionType = GenericButtonData::ActionType::REJECT;
    confirm.addButton("yes", translate("auth.accountManagement.startValidation.confirmation.yes"));
    try {
        choice = co_await GenericPopup::show(std::move(confirm));
    } catch (const std::exception&) {
        co_return;
    }
    // Recovery starts only after both popups were accepted; any other choice sends nothing.
    if (choice == "yes" && alive()) co_await startRecoveryOfNumber();
}

// Sends the recovery itself instead of through sendStep, with its own lock and error text. The
// code panel then gets the service's current status and no promise, since a completed recovery
// ends in a reload.
Task<> StartAccountValidationModalController::startRecoveryOfNumber() {
    const auto data = loadData;
    Ref<AccountVerificationStatus> status;
    {
        // The inner block ends the lock before the answer is handled, so an alert or the next
        // panel does not open under it.
        InputLock lock(recoveryLockKey, BusyIndicator::Allowed);
        try {
            status = co_await authService->startRecovery(selectedCountryData->countryCode, typedNumber());
        } catch (const std::exception&) {
            // The popup opens while the block is still in scope, so the lock is let go by hand
            // first.
            lock.release();
            GenericPopup::show(translate("common.alert"), translate("auth.accountManagement.startValidation.error"))
                .done();
            co_return;
        }
    }
    if (!alive()) co_return;
    // Stricter than startFlow: a plain verification in progress is not accepted here, since a
    // recovery was asked for.
    if (status->statusCode != ACCOUNT_RECOVERY_IN_PROGRESS) {
        AuthUtils::showAccountVerificationError(status);
        co_return;
    }
    // The number belongs to another account: whatever this flow was for, it now recovers that one.
    data->completeVerificationFlow(makeRef<CompleteAccountValidationModalController::LoadData>(
        authService->getUserAccountVerificationStatus(), std::nullopt, true));
}

} // namespace tidelark
