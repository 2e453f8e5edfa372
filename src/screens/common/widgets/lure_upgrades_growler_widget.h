// A marker that counts the lures of a location that can be upgraded now.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"

namespace tidelark {

class FishServiceApi;

class LureUpgradesGrowlerWidget : public Component {
public:
    Event<bool> onGrowlerActive;
    Event<std::string> onGrowlerQty;
    /// Empty for the player's present location.
    std::string assignedLocationId;

    void assignLocationId(std::string locationId);

    void onCreate() override;

private:
    DESCRIBED;

    void refresh() const;

    Needs<FishServiceApi> fishService;
};

} // namespace tidelark
