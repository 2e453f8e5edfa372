/*
 * Filters the server's messages for the logged-in user and plays the rest as a chain of pop-ups.
 * Control runs one way: the entry point checks the tutorial and waits for the service, the filter
 * returns the due messages, and the last step groups them into screens and awaits each in turn.
 * Nothing is kept between calls; what a step needs comes in as arguments or from the current user.
 */
#include "screens/store/offers/messaging_processor.h"

#include "core/time/time_util.h"
#include "engine/async/waits.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/store/offers/ui_motd_controller.h"
#include "services/player/store/store.h"
#include "services/player/user_service_api.h"
#include "services/progression/inbox/messaging_service_api.h"
#include "services/progression/seasons/reward_season_user_data.h"
#include "ui_framework/input_lock/input_lock.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

// A message without a stored state, or without a next display time, is not held back. The
// comparison includes the moment itself: with a next display time of 12:00:00 the message is due
// only after it.
bool isCoolingDown(const MOTDMessageItem& message, const User& user) {
    const auto state = valueOr(user.messagingUserStates, message.id);
    return state && state->nextDisplayTime && TimeUtil::now() <= *state->nextDisplayTime;
}

// Only these two exact links are concerned. If part of the season's data is missing, the pass
// counts as not bought and the message stays.
bool advertisesOwnedPass(const MOTDMessageItem& message, const User& user) {
    if (message.link != "store/vantor_pass/no_show" && message.link != "store/zorvat_pass/no_show") return false;
    return user.rewardSeason && user.rewardSeason->activeEntry && user.rewardSeason->activeEntry->boughtSeasonPass;
}

// One eligible item is enough to keep the offer. An offer with an empty item list is dropped,
// since none_of holds for an empty range, and so is an offer for a user without store data.
bool offersNothing(const MOTDMessageItem& message, const User& user) {
    const auto isEligible = [&](const std::string& itemId) {
        return user.store && user.store->eligibleForContextualOffer(itemId);
    };
    return message.contextualOffer && std::ranges::none_of(message.contextualOffer->storeItemIds, isEligible);
}

using Screen = Handle<UIMotdController>;

struct PopUp {
    std::string sceneName;
    MessagingProcessor::Messages messages;
};

/// Set up behind the screen before it, which stays touchable: empty when that failed.
Task<Screen> prepare(PopUp popUp, bool fromBoot) {
    // popUp is the caller's copy to give away: moving out of it leaves popUps intact, whose scene
    // name is still needed for the lock.
    const auto setupData = makeRef<UIMotdController::SetupData>(std::move(popUp.messages));
    setupData->fromBoot = fromBoot;
    return SceneUtils::LoadSceneAndSetupBehindAsync<UIMotdController>(std::move(popUp.sceneName), setupData);
}

/// Ends as the screen begins to leave, by a dismissal or a hide, or is destroyed.
Task<> leaving(Screen screen) {
    // Held by both the handler and the wait, so that neither depends on the other still being
    // there.
    auto dismissed = makeRef<bool>(false);
    const ScopedConnection connection = screen->OnDismissed.connectOnce(noOwner, [dismissed] { *dismissed = true; });
    // The handle is tested before IsShowing is read, so a destroyed screen ends the wait instead
    // of being read.
    co_await waitUntil(noOwner, [screen, dismissed] { return *dismissed || !screen || !screen->IsShowing; });
}

} // namespace

Task<> MessagingProcessor::processAllMessages(Handle<FTUEManager> tutorial, Handle<MessagingServiceApi> messaging,
                                              std::optional<std::string> channel, bool bypassTimeCheck, bool fromBoot,
                                              bool showContextualOffers) {
    if (!tutorial->isFTUEComplete()) co_return;
    // The list is read only after this wait, so cooldowns and eligibility are judged at that
    // moment and not at the call.
    co_await waitUntil(messaging, [messaging] { return messaging->isInitialized(); });
    co_await processAllMOTDs(getAllMOTDMessageItems(*messaging, channel, bypassTimeCheck), fromBoot,
                             showContextualOffers);
}

MessagingProcessor::Messages MessagingProcessor::getAllMOTDMessageItems(const MessagingServiceApi& messaging,
                                                                        const std::optional<std::string>& channel,
                                                                        bool bypassTimeCheck) {
    const auto user = loggedInUser();
    auto messages = messaging.getMotds();
    // One matching test removes the message. bypassTimeCheck lifts the cooldown alone; the
    // channel, the owned pass and the offer's eligibility still count.
    std::erase_if(messages, [&](const Ref<MOTDMessageItem>& message) {
        return (channel && !contains(message->channels, *channel)) ||
               (!bypassTimeCheck && isCoolingDown(*message, *user)) || advertisesOwnedPass(*message, *user) ||
               offersNothing(*message, *user);
    });
    return messages;
}

Task<> MessagingProcessor::processAllMOTDs(Messages due, bool fromBoot, bool showContextualOffers) {
    // Three ordinary messages and two offers make three pop-ups: one carousel with three pages,
    // then two offer screens. Without showContextualOffers only the carousel remains.
    std::vector<PopUp> popUps;
    Messages ordinary;
    for (const auto& message : due)
        if (!message->contextualOffer) ordinary.push_back(message);
    if (!ordinary.empty()) popUps.push_back({"ui_modalMenu_MOTD", ordinary});
    if (showContextualOffers)
        for (const auto& message : due)
            if (message->contextualOffer) popUps.push_back({"ui_modalMenu_contextualOffers", {message}});
    if (popUps.empty()) co_return;

    // Each screen loads while the one before it is up, and comes in as that one leaves.
    Task<Screen> next = prepare(popUps.front(), fromBoot);
    for (std::size_t index = 0; index < popUps.size(); ++index) {
        Screen screen;
        {
            // Nothing is up while the rest of the load is waited for.
            const InputLock lock(popUps[index].sceneName + "_LOAD_LOCK");
            screen = co_await next;
        }
        // An empty screen is one whose preparation failed. It is passed over, and the chain goes
        // on with the next.
        const bool shown = screen && co_await SceneUtils::ShowPreparedAsync(screen);
        // Started before the wait for the current screen to leave; after that wait, the player
        // would have to sit through the whole load.
        if (index + 1 < popUps.size()) next = prepare(popUps[index + 1], fromBoot);
        if (shown) co_await leaving(screen);
    }
}

} // namespace tidelark
