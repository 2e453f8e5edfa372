// The box in which the player types or pastes a promo code or a friend's referral code, and redeems it.
#pragma once

#include "core/startup/needs.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class AnalyticsServiceApi;
class Label;
class PromoCodeServiceApi;
class TextInput;
class UserServiceApi;
struct PromoCodeServiceException;
struct RedeemPromoCodeResponse;
struct ReferralCodeServiceException;
struct User;

class UIPromoCodeController : public UISimpleSceneController {
public:
    /// The redeem button.
    void submit();
    /// The paste button: the clipboard's text, trimmed, unless the clipboard is empty.
    void paste();

    /// The message for a refused promo code; a cooldown counts from the last claim of `player`, the logged-in one.
    static std::string promoErrorMessage(const PromoCodeServiceException& error, const Ref<User>& player);
    static std::string referralErrorMessage(const ReferralCodeServiceException& error);
    /// Shows what the server's answer says, after the reveal of a redeemed code's rewards.
    Task<> handleAnswer(Ref<RedeemPromoCodeResponse> answer);

private:
    DESCRIBED;

    Task<> redeem();
    void handleInvalidCode(const std::string& message);
    void handleValidCode(const std::string& message);

    Event<> onInvalidCode, onValidCode;
    Handle<TextInput> field;
    Handle<Label> invalidCodeTextField, validCodeTextField;
    std::string promoCode;
    Needs<AnalyticsServiceApi> analyticsService;
    Needs<PromoCodeServiceApi> promoCodeService;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
