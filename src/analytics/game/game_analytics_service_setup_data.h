// The game's side of the analytics hub: its providers, and what every event says about the player.
#pragma once

#include "analytics/hub/analytics_setup_data.h"

namespace tidelark {

class GameAnalyticsServiceSetupData : public IAnalyticsServiceSetupData {
public:
    GameAnalyticsServiceSetupData();

    std::vector<Ref<AnalyticsProvider>> gameProviders() const override { return _providers; }
    OrderedSet<std::string> gameEventsToFlush() const override;
    bool shouldUpdateUserProfile(const AnalyticsEvent& event) const override;
    Ref<IAnalyticsBelUser> getUser() const override;

    std::vector<std::string> playerPrefEventsToMoveToClientSettings() const override;
    Ref<IAnalyticsServiceClientSettingData> clientSettings() const override;
    void saveClientSettings() override;

    /// From the current player or, once there is none, from the event's own.
    void updateEventFromUserInfo(AnalyticsEvent& event) const override;

    void sendPurchaseFlowInfo(const std::string& stepName, const std::string& message,
                              std::optional<int> stage) override;
    void sendPurchaseFlowError(const std::string& stepName, const std::string& message,
                               std::optional<int> stage) override;
    void sendPurchaseFlowEvent(const std::string& stepName, const AnalyticsParameters& extra) override;

private:
    std::vector<Ref<AnalyticsProvider>> _providers;
};

/// Reports each change of the wallet, between the two calls. The game does not start one.
class AnalyticEventListener : public Object {
public:
    void registerListeners();
    void cleanup();
};

} // namespace tidelark
