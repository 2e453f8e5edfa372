// Badges that count the collection's rewards that are earned and not yet claimed.
#pragma once

#include "core/startup/needs.h"
#include "screens/menu/badges/badge_controller.h"

namespace tidelark {

class FishServiceApi;

class CollectionsBadgeController : public BadgeController {
public:
    /// Of the selected location.
    int getLocationStarRewardAvailableCount() const;
    /// Of all locations: one for each fish that has any.
    int getFishStarRewardAvailableCount() const;

    void onCreate() override;

protected:
    virtual void updateController();

private:
    DESCRIBED;
    Needs<FishServiceApi> fishService;
};

class LocationStarRewardsBadgeController : public CollectionsBadgeController {
    void updateController() override { UpdateBadges(getLocationStarRewardAvailableCount()); }
};

class FishStarRewardsBadgeController : public CollectionsBadgeController {
    void updateController() override { UpdateBadges(getFishStarRewardAvailableCount()); }
};

} // namespace tidelark
