// The season pass section of the store: the season's pictures, the time it has left, and the way to buy its pass.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "services/progression/seasons/reward_season_user_data.h"

namespace tidelark {

class FatalMessageManager;
class Label;
class UserServiceApi;
class WebImage;

class SeasonPassSectionController : public Component {
public:
    /// The store calls it with the player's running season, whose pass is not bought.
    void setData(Ref<RewardSeasonUserData::Entry> activeEntry);
    void onPurchasePass();
    void onInformational();

    void onStart() override;

private:
    DESCRIBED;

    void updateTimer();

    Handle<WebImage> backgroundLogoImage, logoImage;
    Handle<Label> timerLabel;
    std::optional<Instant> seasonPassTimerExpire;
    Needs<FatalMessageManager> fatalMessageManager;
    Needs<UserServiceApi> userService;
};

} // namespace tidelark
