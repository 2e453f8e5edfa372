// The badges of missions, rods, the season pass, the inbox and the free rewards.
#pragma once

#include "screens/menu/badges/badge_controller.h"

namespace tidelark {

struct RewardSeasonUserData;

/// Goals whose rewards can be claimed, in every group of missions.
class MissionsBadgeController : public BadgeController {
public:
    void onCreate() override;
};

/// A location's rods that the player has not looked at.
class NewRodBadgeController : public BadgeController {
public:
    /// Empty for the selected location.
    std::string overrideLocationId;

    void assignLocationId(std::string locationId);
    void onCreate() override;

private:
    void recount() const;
};

class SeasonRewardBadgeController : public BadgeController {
public:
    static int getSeasonRewardBadgeCount(const Ref<RewardSeasonUserData>& seasonUserData);
    void onCreate() override;
};

/// Messages that carry a reward, and unread ones.
class NewsAndRewardsBadgeController : public BadgeController {
public:
    void onCreate() override;
};

class FreeRewardBadgeController : public BadgeController {
public:
    bool hasUnclaimedRewardInCurrentTrack = false;

    void onCreate() override;
};

} // namespace tidelark
