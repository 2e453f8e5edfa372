/*
 * Wraps the callback-based Facebook SDK in tasks for login, profiles, friends, invitations and app
 * events. Start-up ends in completeSdkStartUp, which releases everyone waiting on init. A login
 * first tries the SDK's existing session and opens the dialog only if that fails; either way
 * finishLogin trades the Facebook token for one from the game server. authInfo is the shared
 * record of the login, and it must be filled from the SDK's token before its user id is used.
 */
#include "social/facebook/device_facebook_service.h"

#include "core/localization/translate.h"
#include "engine/describe/describe.h"
#include "engine/describe/enums.h"
#include "engine/strings/strings.h"
#include "platform/log.h"
#include "social/facebook/facebook_friends_provider.h"
#include "social/links/referral_service.h"

namespace tidelark {

DESCRIBE_ENUM(DeviceFacebookService::FinishLoginType, MinLogIn, FullLogin, Cancelled);

namespace {

using Answer = FacebookSdk::Answer;

FacebookSdk& sdk() {
    return phone<FacebookSdk>();
}

// Turns a promise into an SDK callback. The callback holds its own copy of the promise, which
// shares its state with the caller's, and tryResolve tolerates a second answer.
template <class T>
auto resolverOf(const Promise<T>& promise) {
    return [promise](const T& value) { promise.tryResolve(value); };
}

// An empty answer becomes a null document, since empty text is not valid JSON.
Json documentOf(const Answer& answer) {
    return answer.json.empty() ? Json() : Json::parse(answer.json);
}

/// Ids come as text or as numbers.
std::string textOf(const Json& value) {
    // Null becomes empty text and a number its digits, so 42 and "42" give the same id.
    if (value.isNull()) return {};
    return value.isString() ? value.asString() : value.toString();
}

/// An error rejects with `failure` followed by the SDK's text.
Task<Json> fetchFromGraph(const std::string& path, std::string failure, const FacebookSdk::Fields& fields = {}) {
    const Promise<Answer> answered;
    sdk().graphRequest(path, fields, resolverOf(answered));
    return answered.then(noOwner, [failure = std::move(failure)](const Answer& answer) {
        if (!answer.error.empty()) return Promise<Json>::rejected(Exception(failure + answer.error));
        return Promise<Json>::resolved(documentOf(answer));
    });
}

// Appends instead of returning a list, so that a caller can collect several pages in one. A page
// without a "data" array adds nothing.
void appendUsersOf(const Json& page, FacebookSocialUsers& users) {
    if (!page["data"].isArray()) return;
    for (const Json& entry : page["data"].elements())
        users.push_back(makeRef<FacebookSocialUser>(
            FacebookSocialUser{textOf(entry["id"]), textOf(entry["name"]), textOf(entry["picture"]["data"]["url"])}));
}

// The dialog reports recipients either as one text or as an array: "12,34" and ["12","34"] both
// give the ids 12 and 34. Anything else gives an empty list, which invite takes as a cancellation.
std::vector<std::string> recipientsIn(const Json& to) {
    if (to.isString() && !to.asString().empty()) return split(to.asString(), ',');
    std::vector<std::string> ids;
    if (to.isArray())
        for (const Json& id : to.elements()) ids.push_back(textOf(id));
    return ids;
}

// Without this check an empty id would produce a path that names no user, such as "//picture".
void requireValidId(const std::string& userId) {
    if (userId.empty()) throw Exception("FacebookService: Invalid facebook id");
}

// Null parameters are sent as empty text, not as the word "null". An event without a value to sum
// keeps that value absent, which differs from sending zero.
void sendAppEvent(const std::string& name, const Json& parameters = {}, std::optional<float> valueToSum = {}) {
    sdk().logAppEvent(name, valueToSum, parameters.isNull() ? "" : parameters.toString());
}

} // namespace

DeviceFacebookService::DeviceFacebookService(Ref<IFacebookServiceSetupData> setup)
    : CommonFacebookService(std::move(setup)) {
    // The SDK belongs to the phone, not to this service, so it may already be running. No callback
    // would be needed then, and the start-up is completed directly.
    if (sdk().isInitialized()) completeSdkStartUp();
    else sdk().initialize(setupData->FacebookAppId(), Action<>(this, &DeviceFacebookService::completeSdkStartUp));

    getService<FriendServiceApi>()->registerProvider(makeRef<FacebookFriendsProvider>(this));

    logInfo("FacebookService: AppTrackingTransparency - adding OnAuthorizationRequestDone");
    // Registered under this object as owner; destroy uses the same owner to remove it.
    phone<AppTracking>().addAnswerListener(
        this, Action<AppTrackingStatus>(this, &DeviceFacebookService::OnAuthorizationRequestDone));
}

void DeviceFacebookService::destroy() {
    phone<AppTracking>().removeAnswerListener(this);
}

// Runs once the SDK's initialization has ended, whether it worked or not. Activation needs a
// working SDK, but the promise is resolved in both cases.
void DeviceFacebookService::completeSdkStartUp() {
    if (sdk().isInitialized()) {
        sdk().activateApp();
        appEventActivatedApp();
    } else {
        logError("DeviceFacebookService: Facebook SDK failed to initialize");
    }
    // Replays a tracking answer that came before the SDK was ready. It is passed by value, so the
    // handler can reset the stored one while it works.
    if (appTrackingTransparencyUsersResponse) OnAuthorizationRequestDone(*appTrackingTransparencyUsersResponse);
    // Guests wait for this too, so a failed SDK must not hold it up.
    facebookSdkInitPromise.tryResolve();
}

// The answer and the SDK can become ready in either order. If Authorized comes first, it is stored
// and the method returns; completeSdkStartUp then calls again with it, the flag is set to true and
// the stored answer is cleared. An undecided status never reaches the SDK.
void DeviceFacebookService::OnAuthorizationRequestDone(AppTrackingStatus status) {
    appTrackingTransparencyUsersResponse = status;
    logInfo("FacebookService: AppTrackingTransparency - status {}", int(status));
    const bool isDecided = status == AppTrackingStatus::Denied || status == AppTrackingStatus::Authorized;
    if (!isDecided || !sdk().isInitialized()) return;
    sdk().setAdvertiserTrackingEnabled(status == AppTrackingStatus::Authorized);
    appTrackingTransparencyUsersResponse.reset();
}

// An empty id accepts any session. With an id, the current token must exist and belong to that
// user.
bool DeviceFacebookService::isLoggedIn(const std::string& userId) const {
    if (!sdk().isLoggedIn()) return false;
    const auto token = sdk().currentAccessToken();
    return userId.empty() || (token && token->userId == userId);
}

// The outcome is delivered later through onOutcome. The second callback is not used here.
void DeviceFacebookService::login(Action<FacebookLoginOutcome> onOutcome, Action<Ref<FBAuthInfo>>) {
    attemptLogin().then(this, std::move(onOutcome)).done();
}

Task<FacebookLoginOutcome> DeviceFacebookService::attemptLogin() {
    // The access check runs only when the SDK has a session. If it fails, the player gets the
    // dialog as if there were none.
    if (sdk().isLoggedIn() && co_await checkApiAccess()) co_return co_await finishLogin(FinishLoginType::MinLogIn);
    co_return co_await finishLogin(co_await showLoginDialog());
}

// Tests the session by loading the player's own profile. Any exception means false and not a
// failed login, because the dialog is still to come. The profile may come from the cache, in which
// case no request is sent.
Task<bool> DeviceFacebookService::checkApiAccess() {
    logInfo("FacebookService: already logged in to fb sdk so auto logging in and checking api access");
    try {
        // Must come first, as it sets the user id that the next line reads.
        co_await copyCurrentAccessTokenAsyn();
        co_await getSocialUser(authInfo->userId);
        co_return true;
    } catch (const std::exception&) {
        co_return false;
    }
}

// Only a cancellation is singled out. An error is logged and reported but still returns FullLogin,
// since finishLogin asks the SDK itself whether a session exists.
Task<DeviceFacebookService::FinishLoginType> DeviceFacebookService::showLoginDialog() {
    Promise<Answer> answered;
    sdk().logInWithReadPermissions(split(FACEBOOK_READ_PERMISSIONS, ','), resolverOf(answered));
    const Answer answer = co_await std::move(answered);
    if (answer.cancelled) co_return FinishLoginType::Cancelled;
    if (!answer.error.empty()) {
        logWarning("FacebookService: LogInWithReadPermissions failed error={}. FB.IsLoggedIn={}", answer.error,
                   sdk().isLoggedIn());
        setupData->serverLog("connectToFacebook exception:  login failed: result.Error = '" + answer.error + "'")
            .done();
    }
    co_return FinishLoginType::FullLogin;
}

// Both login paths end here. Failures are returned as an outcome with an error message, while a
// cancellation carries only its flag, so that callers can tell the two apart.
Task<FacebookLoginOutcome> DeviceFacebookService::finishLogin(FinishLoginType type) {
    const auto failure = [this, type](std::string_view reason) {
        return FacebookLoginOutcome{
            .errorMessage = fmt::format("FacebookService:finishLogin - {}. loginType = {}", reason, enumName(type)),
            .authInfo = authInfo};
    };
    if (type == FinishLoginType::Cancelled) co_return {.cancelled = true};
    if (!sdk().isLoggedIn()) co_return failure("failed. Not logged in");

    logInfo("FacebookService:finishLogin FB.IsLoggedIn=TRUE");
    try {
        co_await copyCurrentAccessTokenAsyn();
        // The game server's answer supplies secondaryToken; authToken keeps Facebook's own. The
        // token has to be copied before this call, which sends it.
        const auto upgraded = co_await setupData->upgradeAuthCredentials(
            makeRef<AuthCredentials>(AuthCredentials{SNID::FACEBOOK, authInfo->userId, authInfo->authToken}));
        authInfo->secondaryToken = upgraded->token;
        // Asked again because the session may have ended while the server was answering.
        co_return {.success = sdk().isLoggedIn(), .authInfo = authInfo};
    } catch (const std::exception& error) {
        logWarning("FacebookService: exception while trying to refresh access token or test credentials, so going to "
                   "force log in again. e={}",
                   error.what());
        co_return failure("failed upgrading credentials");
    }
}

void DeviceFacebookService::copyAccessToken(const FacebookSdk::AccessToken& token) {
    authInfo->userId = token.userId;
    authInfo->authToken = token.text;
    // A token that never expires carries the largest number there is.
    const auto expiry = Instant::fromUnixSeconds(std::min(token.expiresAtUnixSeconds, Instant::max().unixSeconds()));
    authInfo->expirationTimeStamp = DateTime::utc(expiry).format("dd/MM/yyyy HH:mm:ss");
}

// The immediate variant, which never asks for a refresh. Without a current token it logs an error
// and leaves authInfo unchanged.
void DeviceFacebookService::copyCurrentAccessToken() {
    if (const auto token = sdk().currentAccessToken()) return copyAccessToken(*token);
    logError("FacebookService:copyCurrentAccessToken FB.IsLoggedIn={} authInfo={} CurrentAccessToken={}",
             sdk().isLoggedIn(), bool(authInfo), false);
}

// Uses the current token if there is one and otherwise asks the SDK to refresh it. Callers can
// rely on authInfo being filled when this returns, because failure throws.
Task<> DeviceFacebookService::copyCurrentAccessTokenAsyn() {
    if (const auto token = sdk().currentAccessToken()) co_return copyAccessToken(*token);

    Promise<std::optional<FacebookSdk::AccessToken>> answered;
    sdk().refreshAccessToken(resolverOf(answered));
    const auto refreshed = co_await std::move(answered);
    // Read again after the wait, since a token may have appeared even if the refresh delivered
    // none. When both exist, the refreshed one wins.
    const auto current = sdk().currentAccessToken();
    if (sdk().isLoggedIn() && (refreshed || current)) co_return copyAccessToken(refreshed ? *refreshed : *current);

    logError("FacebookService:copyCurrentAccessTokenAsyn FB.IsLoggedIn={} CurrentAccessToken={} refreshed={}",
             sdk().isLoggedIn(), current.has_value(), refreshed.has_value());
    throw Exception(sdk().isLoggedIn() ? "Failed to refresh FB access token"
                                       : "Not logged in after refreshing FB access token");
}

void DeviceFacebookService::logout(Action<> onLoggedOut) {
    clearFacebookSettings();
    if (sdk().isLoggedIn()) sdk().logOut();
    // Replaced by a blank record, not emptied or set to null. Holders of the old record keep its
    // values, and fbUserId can still dereference authInfo.
    authInfo = makeRef<FBAuthInfo>();
    onLoggedOut();
}

// Updates authInfo from the SDK before returning it. With no current token, the caller gets the
// record as it last stood, which may be blank.
Ref<FBAuthInfo> DeviceFacebookService::getLoggedInUser() {
    logInfo("FacebookService:getLoggedInUser FB.IsLoggedIn={}", sdk().isLoggedIn());
    copyCurrentAccessToken();
    return authInfo;
}

// The id is taken by value because the coroutine still needs it after suspending, when a caller's
// string could be gone.
Task<Ref<FacebookSocialUser>> DeviceFacebookService::loadSocialUser(std::string userId) {
    requireValidId(userId);
    const Json profile =
        co_await fetchFromGraph("/" + userId, "Failed to get social details from facebook for " + userId + " error = ");
    const auto name = profile["name"].isNull() ? UNKNOWN_NAME : textOf(profile["name"]);
    try {
        // Goes through the image cache, so an address that is already known costs no request. If
        // the picture fails, the whole profile fails.
        const auto imageUrl = co_await getImageUrl(userId);
        co_return makeRef<FacebookSocialUser>(FacebookSocialUser{userId, name, imageUrl});
    } catch (const std::exception& error) {
        logWarning("error trying to get social info from FB. ex = {}", error.what());
        throw;
    }
}

Task<std::string> DeviceFacebookService::loadImageUrl(std::string userId) {
    requireValidId(userId);
    // With "redirect" set to false the Graph API answers with JSON that holds the picture's
    // address, not with the picture itself.
    const FacebookSdk::Fields addressOnly{{"width", "256"}, {"height", "256"}, {"redirect", "false"}};
    const Json picture = co_await fetchFromGraph(getPictureQueryString(userId),
                                                 "Failed to get image from facebook. error = ", addressOnly);
    co_return textOf(picture["data"]["url"]);
}

// Fetches a single page of at most MAX_FRIENDS entries. The path says "me", so the session decides
// whose friends are returned, while the cache files them under the player's id.
Task<FacebookSocialUsers> DeviceFacebookService::loadUserFriends() {
    const Json page = co_await fetchFromGraph(fmt::format("/me/friends?fields=name,id,picture&limit={}", MAX_FRIENDS),
                                              "Failed to get user friends from facebook for user: ");
    FacebookSocialUsers friends;
    appendUsersOf(page, friends);
    co_return friends;
}

// Follows the pages until the last one and returns all entries together. Nothing is cached, so
// each call starts again from the first page.
Task<FacebookSocialUsers> DeviceFacebookService::getMyInvitableFriends() {
    const std::string firstPage = "/me/invitable_friends?fields=id,name,picture";
    FacebookSocialUsers friends;
    for (std::string path = firstPage;;) {
        const Json page = co_await fetchFromGraph(path, "Error getting invitable friends: ");
        appendUsersOf(page, friends);
        const Json& cursor = page["paging"]["cursors"]["after"];
        // Both conditions are needed: the last page can still carry an "after" cursor but has no
        // "next", and without a cursor there is nothing to continue from.
        if (!page["paging"].contains("next") || cursor.isNull()) co_return friends;
        logInfo("NEXT TOKEN: {}", textOf(cursor));
        // Built from the first path each time, so that cursors do not pile up. The cursor "abc"
        // gives the first path followed by "&after=abc".
        path = firstPage + "&after=" + textOf(cursor);
    }
}

// Names no recipients: the filter has the dialog offer people who do not use the app yet.
Task<std::vector<std::string>> DeviceFacebookService::inviteFriends() {
    return invite({.filters = {"app_non_users"}, .data = "sentReferralReward"});
}

Task<std::vector<std::string>> DeviceFacebookService::inviteFriends(const FacebookSocialUsers& users) {
    FacebookSdk::AppRequest request{.data = "invitereward"};
    for (const auto& user : users) request.recipients.push_back(user->socialId);
    return invite(std::move(request));
}

// Shared end of both inviteFriends methods, which differ only in recipients, filter and data. The
// click is reported before the dialog opens, so it counts even if the player backs out.
Task<std::vector<std::string>> DeviceFacebookService::invite(FacebookSdk::AppRequest request) {
    setupData->postClickInviteFriendAnalytics();
    request.message = translate("social.fb-invite-friends-body");
    request.title = translate("social.fb-invite-friends-title");
    Promise<Answer> answered;
    sdk().showAppRequestDialog(request, resolverOf(answered));

    const Json result = documentOf(co_await std::move(answered));
    const auto ids = recipientsIn(result["to"]);
    // An answer without recipients is treated as a cancellation, and neither the flow analytics
    // nor the referral is sent.
    if (ids.empty()) throw NonFatalException("User Cancelled");
    setupData->postSocialFlowAnalytics(ids);
    // Sent only for the array form of the answer. The call is not awaited, so the invitation
    // result does not depend on it.
    if (result["to"].isArray()) getService<ReferralServiceApi>()->sendReferUsers(ids).done();
    co_return ids;
}

void DeviceFacebookService::logAppEvent(const std::string& name, float valueToSum, const Json& parameters) {
    sendAppEvent(name, parameters, valueToSum);
}

void DeviceFacebookService::appEventAchievedLevel(int level) {
    sendAppEvent("fb_mobile_level_achieved", Json::object({{"fb_level", level}}));
}

// Also called by completeSdkStartUp, right after the SDK's own activation.
void DeviceFacebookService::appEventActivatedApp() {
    sendAppEvent("fb_mobile_activate_app");
}

void DeviceFacebookService::appEventCompletedTutorial(const std::string& tutorialName) {
    sendAppEvent("fb_mobile_tutorial_completion", Json::object({{"fb_content_id", tutorialName}, {"fb_success", 1}}));
}

void DeviceFacebookService::appEventUnlockedAchievement(const std::string& achievement) {
    sendAppEvent("fb_mobile_achievement_unlocked", Json::object({{"fb_description", achievement}}));
}

// The amount travels as the value to sum, outside the parameters, and the description becomes the
// content id.
void DeviceFacebookService::appEventSpentCredits(float credits, const std::string& description) {
    sendAppEvent("fb_mobile_spent_credits",
                 Json::object({{"fb_content_type", "stuff"}, {"fb_content_id", description}}), credits);
}

} // namespace tidelark
