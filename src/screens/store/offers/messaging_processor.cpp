#include "screens/store/offers/messaging_processor.h"

#include "core/startup/service_locator.h"
#include "core/time/time_util.h"
#include "engine/async/waits.h"
#include "screens/store/offers/ui_motd_controller.h"
#include "screens/tutorial/ftue_manager.h"
#include "services/player/store/store.h"
#include "services/player/user_service_api.h"
#include "services/progression/inbox/messaging_service_api.h"
#include "services/progression/seasons/reward_season_user_data.h"
#include "ui_framework/screens/scene_utils.h"

namespace tidelark {
namespace {

bool isCoolingDown(const MOTDMessageItem& message, const User& user) {
    const auto state = valueOr(user.messagingUserStates, message.id);
    return state && state->nextDisplayTime && TimeUtil::now() <= *state->nextDisplayTime;
}

bool advertisesOwnedPass(const MOTDMessageItem& message, const User& user) {
    if (message.link != "store/vantor_pass/no_show" && message.link != "store/zorvat_pass/no_show") return false;
    return user.rewardSeason && user.rewardSeason->activeEntry && user.rewardSeason->activeEntry->boughtSeasonPass;
}

bool offersNothing(const MOTDMessageItem& message, const User& user) {
    const auto isEligible = [&](const std::string& itemId) {
        return user.store && user.store->eligibleForContextualOffer(itemId);
    };
    return message.contextualOffer && std::ranges::none_of(message.contextualOffer->storeItemIds, isEligible);
}

Task<> showUntilDismissed(std::string sceneName, MessagingProcessor::Messages messages, bool fromBoot) {
    const auto setupData = makeRef<UIMotdController::SetupData>();
    setupData->motds = std::move(messages);
    setupData->fromBoot = fromBoot;
    if (const auto screen = co_await SceneUtils::LoadSceneAsyncAndShow<UISimpleSceneController>(sceneName, setupData))
        co_await screen->dismissTask();
}

} // namespace

Task<> MessagingProcessor::processAllMessages(std::optional<std::string> channel, bool bypassTimeCheck, bool fromBoot,
                                              bool showContextualOffers) {
    if (!FTUEManager::instance()->isFTUEComplete()) co_return;
    const auto messaging = getService<MessagingServiceApi>();
    co_await waitUntil(messaging, [messaging] { return messaging->isInitialized(); });
    co_await processAllMOTDs(getAllMOTDMessageItems(channel, bypassTimeCheck), fromBoot, showContextualOffers);
}

MessagingProcessor::Messages MessagingProcessor::getAllMOTDMessageItems(const std::optional<std::string>& channel,
                                                                        bool bypassTimeCheck) {
    const auto user = loggedInUser();
    auto messages = getService<MessagingServiceApi>()->getMotds();
    std::erase_if(messages, [&](const Ref<MOTDMessageItem>& message) {
        return (channel && !contains(message->channels, *channel)) ||
               (!bypassTimeCheck && isCoolingDown(*message, *user)) || advertisesOwnedPass(*message, *user) ||
               offersNothing(*message, *user);
    });
    return messages;
}

Task<> MessagingProcessor::processAllMOTDs(Messages due, bool fromBoot, bool showContextualOffers) {
    Messages ordinary, offers;
    for (const auto& message : due) (message->contextualOffer ? offers : ordinary).push_back(message);

    if (!ordinary.empty()) co_await showUntilDismissed("ui_modalMenu_MOTD", ordinary, fromBoot);
    if (!showContextualOffers) co_return;
    for (const auto& offer : offers) co_await showUntilDismissed("ui_modalMenu_contextualOffers", {offer}, fromBoot);
}

} // namespace tidelark
