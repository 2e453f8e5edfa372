/*
 * Carries the player's notices from sidebands to the user record and on to subscribers. Each
 * sideband that has message data replaces the whole list, and the event carries the full list and
 * not a difference. Clearing a notice just asks the server; the list held here changes when a
 * later sideband brings a new one.
 */
#include "social/messages/user_message_service.h"

#include "connection/connection_service_api.h"
#include "connection/sideband.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(UserMessageItem) {
    FIELDS(id, name, timestamp, iconURL, header, description, isPlainText);
}

DESCRIBE(UserMessageData) {
    FIELD(messages);
}

DESCRIBE(ClearUserMessageItemCommand::Params) {
    FIELD(messageId);
}

DESCRIBE(ClearUserMessageItemCommand::Result) {
    FIELD(success);
}

UserMessageService::UserMessageService(Ref<IUserMessageServiceSetupData> setupData) : _setupData(std::move(setupData)) {
    _channel =
        eventHub().registerPublisher<UserMessagingUpdatedEvent>(this, &UserMessageService::generateInitialStateEvents);
    eventHub().subscribe<ISidebandDataUpdatedEvent>(this, &UserMessageService::handleSidebandData);
}

void UserMessageService::destroy() {
    // The event hub may already be gone at shutdown, and then there is nothing left to sign off
    // from.
    if (EventHub::instanceInvalid()) return;
    eventHub().unsubscribe(this);
    eventHub().unregisterPublisher<UserMessagingUpdatedEvent>(this);
}

Task<> UserMessageService::clearUserMessage(const std::string& messageId) {
    // The id is captured by value, since this runs after the call has returned and the caller's
    // string may no longer exist.
    const auto requireSuccess = [messageId](const Ref<ClearUserMessageItemCommand::Result>& result) {
        if (result->success) return Promise<>::resolved();
        return Promise<>::rejected(NonFatalException(fmt::format("The message '{}' was not cleared", messageId)));
    };
    return runCommand<ClearUserMessageItemCommand>({messageId}).then(noOwner, requireSuccess);
}

void UserMessageService::handleSidebandData(const ISidebandDataUpdatedEvent& event) {
    const auto sideband = as<ISidebandHasUserMessageData>(event.sidebandData);
    if (!sideband || !sideband->getUserMessageData()) return;
    const auto user = _setupData->getUser();
    // Before login there is no record to store the list on, so it is dropped and not announced.
    if (!user) return;
    user->setUserMessageData(sideband->getUserMessageData());
    _channel.publishEvent({.messages = user->getUserMessageData()->messages}).done();
}

std::vector<UserMessagingUpdatedEvent> UserMessageService::generateInitialStateEvents() const {
    const auto user = _setupData->getUser();
    // Only missing data gives no event. A list that is present but empty still gives one, so
    // subscribers can tell that there are no messages.
    if (!user || !user->getUserMessageData()) return {};
    return {{.messages = user->getUserMessageData()->messages}};
}

} // namespace tidelark
