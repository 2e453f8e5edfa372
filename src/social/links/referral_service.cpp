/*
 * Copies referral data from sidebands onto the user record and announces it from there. The record
 * is the one store: both the update event and the initial state are built from it, so the service
 * keeps no copy that could drift.
 */
#include "social/links/referral_service.h"

#include "connection/connection_service_api.h"
#include "connection/sideband.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(ReferralUserData) {
    FIELDS(code, referrerUserId);
}

DESCRIBE(ReferUsersCommand::Params) {
    FIELD(userIdsReferred);
}

ReferralService::ReferralService(Ref<IReferralServiceSetupData> setupData) : _setupData(std::move(setupData)) {
    // The channel is assigned before subscribing, because the sideband handler publishes through
    // it.
    _channel =
        eventHub().registerPublisher<ReferralUserDataUpdatedEvent>(this, &ReferralService::generateInitialStateEvents);
    eventHub().subscribe<ISidebandDataUpdatedEvent>(this, &ReferralService::handleSidebandData);
}

void ReferralService::destroy() {
    if (EventHub::instanceInvalid()) return;
    // Unsubscribing first means no sideband can reach the handler once its publisher is gone.
    eventHub().unsubscribe(this);
    eventHub().unregisterPublisher<ReferralUserDataUpdatedEvent>(this);
}

Task<> ReferralService::sendReferUsers(std::vector<std::string> userIdsReferred) {
    return runCommand<ReferUsersCommand>({std::move(userIdsReferred)});
}

void ReferralService::handleSidebandData(const ISidebandDataUpdatedEvent& event) {
    const auto sideband = as<ISidebandHasReferralUserData>(event.sidebandData);
    // A sideband without referral data says nothing about it, so the stored data stays and no
    // event goes out.
    if (!sideband || !sideband->getReferralUserData()) return;
    const auto user = _setupData->getUser();
    if (!user) return;
    user->setReferralUserData(sideband->getReferralUserData());
    _channel.publishEvent({.referralUserData = user->getReferralUserData()}).done();
}

std::vector<ReferralUserDataUpdatedEvent> ReferralService::generateInitialStateEvents() const {
    const auto user = _setupData->getUser();
    if (!user || !user->getReferralUserData()) return {};
    return {{.referralUserData = user->getReferralUserData()}};
}

} // namespace tidelark
