// The first step of securing an account by phone, or of recovering one: the country's dialling code and the number.
#pragma once

#include "connection/accounts/account_verification_status.h"
#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "screens/social/account/complete_account_validation_modal_controller.h"

namespace tidelark {

class AuthServiceApi;
class BelButton;
class BelGeneralScrollAdapter;
class CountryListItemModel;
class Label;
class TextInput;

class StartAccountValidationModalController : public Component {
public:
    struct LoadData : ISetupData {
        LoadData(std::optional<Promise<>> promise, Ref<AccountVerificationStatus> status, bool recoverAccount,
                 Action<Ref<CompleteAccountValidationModalController::LoadData>> completeVerificationFlow)
            : promise(std::move(promise)),
              status(std::move(status)),
              recoverAccount(recoverAccount),
              completeVerificationFlow(std::move(completeVerificationFlow)) {}

        /// Settled once the account is verified.
        std::optional<Promise<>> promise;
        Ref<AccountVerificationStatus> status;
        bool recoverAccount = false;
        Action<Ref<CompleteAccountValidationModalController::LoadData>> completeVerificationFlow;
    };

    /// One entry of the list of countries shipped with the game.
    struct CountryCodes {
        std::string country;
        /// As shown and as sent: "+44".
        std::string code;
    };

    static constexpr const char* lockKey = "START_VALIDATION_MODAL_INPUT_LOCK";
    static constexpr const char* recoveryLockKey = "START_ACCOUNT_RECOVERY_INPUT_LOCK";
    static constexpr const char* countryListResource = "Data/country_area_codes";

    Task<> setup(Ref<LoadData> setupData);

    void OnCountryButtonPressed();
    void OnCountryListCloseButtonPressed();
    void onItemSelected(const Ref<CountryListItemModel>& model);
    void submit();

    /// In the file's order.
    static std::vector<CountryCodes> readCountryCodes(std::string_view json);
    /// United States, whatever the case, or else the first.
    static std::size_t defaultCountryIndex(const std::vector<CountryCodes>& countries);
    /// More than four characters.
    static bool isSubmittableNumber(std::string_view number);

private:
    DESCRIBED;

    void selectCountry(const Ref<CountryListItemModel>& model);
    std::string typedNumber() const;
    Task<> startFlow();
    Task<> offerRecovery();
    Task<> startRecoveryOfNumber();

    Event<> onShowCountryList, onHideCountryList;
    Handle<Label> title, submitInstructions, curCountryText;
    Handle<TextInput> phoneNumberInputField;
    Handle<BelButton> submitBtn;
    Handle<BelGeneralScrollAdapter> countryScroll;

    std::vector<CountryCodes> countryCodes;
    Ref<LoadData> loadData;
    Ref<CountryListItemModel> selectedCountryData;
    std::vector<Ref<CountryListItemModel>> countryListItems;
    bool listensToNumber = false, requestUnderWay = false;
    Needs<AuthServiceApi> authService;
};

} // namespace tidelark
