// Badges that count the collection's rewards that are earned and not yet claimed.
#pragma once

#include "screens/menu/badges/badge_controller.h"

namespace tidelark {

class CollectionsBadgeController : public BadgeController {
public:
    /// Of the selected location.
    static int getLocationStarRewardAvailableCount();
    /// Of all locations: one for each fish that has any.
    static int getFishStarRewardAvailableCount();

    void onCreate() override;

protected:
    virtual void updateController();
};

class LocationStarRewardsBadgeController : public CollectionsBadgeController {
    void updateController() override { UpdateBadges(getLocationStarRewardAvailableCount()); }
};

class FishStarRewardsBadgeController : public CollectionsBadgeController {
    void updateController() override { UpdateBadges(getFishStarRewardAvailableCount()); }
};

} // namespace tidelark
