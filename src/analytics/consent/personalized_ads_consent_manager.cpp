/*
 * Combines the answer to the consent form with the state of targeted ads and publishes whether
 * personalised ads may be shown. The two inputs arrive separately, from the provider and from an
 * event, and each arrival calls tryPublishPersonalizedAdsConsentUpdatedEvent. decide() holds the
 * event back until both are there. Loading consent at the start only prepares the provider;
 * googleConsentGiven is set later, by the form or the settings.
 */
#include "analytics/consent/personalized_ads_consent_manager.h"

#include "analytics/consent/cmp_data_access.h"
#include "connection/accounts/auth_events.h"
#include "core/events/event_hub.h"
#include "engine/describe/describe.h"
#include "platform/log.h"

namespace tidelark {

DESCRIBE_ENUM(GeoConsentPolicy, NONE, GDPR, CCPA);
DESCRIBE(PersonalizedAdsConsentManager, Component) {}

void PersonalizedAdsConsentManager::onStart() {
    // Registered before the subscription below, whose handler publishes through it.
    personalizedAdsConsentEventPublisher = eventHub().registerPublisher<PersonalizedAdsConsentUpdatedEvent>(
        this, &PersonalizedAdsConsentManager::generateInitialStateEvents);
    eventHub().subscribe<TargetAdsConsentStateUpdatedEvent>(this,
                                                            [this](const TargetAdsConsentStateUpdatedEvent& event) {
                                                                targetedAdsConsentGiven = event.targetedAdsAllowed;
                                                                tryPublishPersonalizedAdsConsentUpdatedEvent();
                                                            });
    // Not awaited, so the component finishes starting while consent is still loading.
    loadConsent().done();
}

Task<> PersonalizedAdsConsentManager::loadConsent() {
    co_await setupData->provider().LoadConsent();
    // The component may be gone by the time the load ends, so alive() is checked before any member
    // is used; the other coroutines here do the same after their await.
    if (alive()) logInfo("PersonalizedAdsConsentManager: after LoadConsent status {}", getStatus());
}

Task<> PersonalizedAdsConsentManager::showConsentFormIfRequired() {
    if (cmpGdprApplies() && !setupData->deniedATTConsent()) {
        co_await setupData->provider().showConsentFormIfRequired();
        if (!alive()) co_return;
        // Stays empty if the form failed and there was no earlier answer; then nothing is
        // published.
        googleConsentGiven = setupData->provider().didConsent();
    } else {
        // Reached without showing a form. If the GDPR applies, the player has denied ATT and this
        // gives false; if it does not apply, it gives true.
        googleConsentGiven = !cmpGdprApplies();
    }
    tryPublishPersonalizedAdsConsentUpdatedEvent();
}

Task<> PersonalizedAdsConsentManager::showConsentSettings() {
    co_await setupData->provider().showConsentSettings();
    if (!alive()) co_return;
    // A denied ATT prompt outweighs the answer in the settings only when the setup data calls it
    // authoritative. Otherwise the latest answer from the provider stands, even after a denial.
    const bool overruled = setupData->deniedATTConsent() && setupData->isDenyingATTConsentAuthoritative();
    googleConsentGiven = overruled ? false : setupData->provider().didConsent();
    tryPublishPersonalizedAdsConsentUpdatedEvent();
}

// Only 1 counts as yes; 0 and the undecided -1 are both treated as not applying.
bool PersonalizedAdsConsentManager::cmpGdprApplies() const {
    return CMPDataAccess::GetGDPRApplicability() == 1;
}

// The consent platform's word comes first; the policy from the setup data is used only when the
// GDPR does not apply.
GeoConsentPolicy PersonalizedAdsConsentManager::getGeoConsentPolicy() const {
    return cmpGdprApplies() ? GeoConsentPolicy::GDPR : setupData->targetedAdsGeoPolicy();
}

bool PersonalizedAdsConsentManager::canShowPersonalizedAds() const {
    // Comparing with true makes an unanswered form count as no.
    if (cmpGdprApplies()) return googleConsentGiven == true;
    // Outside the GDPR, a place without a policy needs no permission, while under any other policy
    // targetAdsAllow() must be an explicit true.
    return setupData->targetedAdsGeoPolicy() == GeoConsentPolicy::NONE || setupData->targetAdsAllow() == true;
}

std::optional<PersonalizedAdsConsentUpdatedEvent>
PersonalizedAdsConsentManager::decide(std::string_view occasion) const {
    // googleConsentGiven is an optional, so a stored false is an answer too and leads to an event
    // that reports the refusal.
    if (!googleConsentGiven || !targetedAdsConsentGiven) return {};
    PersonalizedAdsConsentUpdatedEvent event(getGeoConsentPolicy(), canShowPersonalizedAds());
    logInfo(
        "PersonalizedAdsConsentManager: {} PersonalizedAdsConsentUpdatedEvent geoPolicy={} canShowPersonalizedAds={}",
        occasion, enumName(event.policy), consentText(event.consent));
    return event;
}

// There is no comparison with the last event, so subscribers can get the same decision twice.
void PersonalizedAdsConsentManager::tryPublishPersonalizedAdsConsentUpdatedEvent() {
    if (const auto event = decide("publishing")) personalizedAdsConsentEventPublisher.publishEvent(*event).done();
}

// Gives the event hub the present decision, as at most one event; the list is empty while an input
// is missing.
std::vector<PersonalizedAdsConsentUpdatedEvent> PersonalizedAdsConsentManager::generateInitialStateEvents() const {
    if (const auto event = decide("initial")) return {*event};
    return {};
}

std::string PersonalizedAdsConsentManager::canShowPersonalizedAdsString() const {
    // While the target ads data is not valid, the text is "Undetermined", even though
    // canShowPersonalizedAds() would already return a yes or no.
    return consentText(setupData->isTargetAdsDataValid() ? std::optional(canShowPersonalizedAds()) : std::nullopt);
}

std::string PersonalizedAdsConsentManager::getStatus() const {
    return formatText(" cmpGdprApplies = {0}\n", cmpGdprApplies()) +
           formatText(" canShowPersonalizedAds = {0}\n", canShowPersonalizedAdsString()) +
           formatText(" CMP.GetGDPRApplicability = {0}\n", CMPDataAccess::GetGDPRApplicability()) +
           formatText(" CMP.canShowAds = {0}\n", CMPDataAccess::canShowAds()) +
           formatText(" CMP.canShowPersonalizedAds = {0}\n", CMPDataAccess::canShowPersonalizedAds()) +
           formatText(" googleConsentGiven = {0}\n", consentText(googleConsentGiven)) +
           formatText(" targetedAdsConsentGiven = {0}\n", consentText(targetedAdsConsentGiven)) +
           " provider status => " + setupData->provider().getStatus();
}

Task<> PersonalizedAdsConsentManager::setDebugGeography(int debugGeography) {
    logInfo("PersonalizedAdsConsentManager: calling setDebugGeography");
    return setupData->provider().setDebugGeography(debugGeography);
}

// Only the stored keys go back to their defaults. The answers held in this component stay, and no
// event is published.
void PersonalizedAdsConsentManager::reset() {
    CMPDataAccess::reset();
}

} // namespace tidelark
