// The definition of a season: a ladder of stages, each with a reward for everybody and one for holders of the pass.
#pragma once

#include "engine/object/object.h"
#include "engine/time/period.h"

#include <vector>

namespace tidelark {

struct RewardItem;

struct RewardSeasonConfig : Object {
    struct MetaData {
        std::string headerImageUrl;
        std::string logoImageUrl;
        std::string buttonImageUrl;
        std::string headerLogoImageUrl;
        std::string storeImageUrl;
        std::string storeBundleImageUrl;
        std::string storeButtonColor1;
        std::string storeButtonColor2;
        bool reverseOrderBundleInStore = false;
    };

    struct Stage {
        int stage = 0;
        /// To pass this stage alone.
        int pointsRequired = 0;
        std::string standardRewardId;
        std::string premiumRewardId;

        // Set after reading. A reward that the game data lacks stays empty.
        Ref<RewardItem> standardRewardItem;
        Ref<RewardItem> premiumRewardItem;
        Handle<RewardSeasonConfig> seasonConfig;

        bool hasStandardReward() const;
        bool hasPremiumReward() const;
    };

    std::string id;
    Instant startTime;
    std::string passPriceStoreItemId;
    /// The pass together with some stage unlocks.
    std::string passPriceBonusStoreItemId;
    std::vector<Ref<Stage>> stages;
    /// The stage that completes the season; negative for none.
    int vaultIndex = 0;
    /// The premium price of each missing point, when a stage is bought.
    int pcPerPointRate = 0;
    MetaData metadata;

    // Set after reading.
    Duration duration;
    /// Cumulative.
    std::vector<int> pointsRequiredForStage;
    /// The id without the suffix that tells reruns apart.
    std::string idBase;

    /// By number.
    Ref<Stage> getStage(int stage) const;
    Instant expirationTime() const { return startTime + duration; }
    std::string localizedTitle() const;
    std::string localizedName() const;

    const std::string& headerImageUrl() const { return metadata.headerImageUrl; }
    const std::string& logoImageUrl() const { return metadata.logoImageUrl; }
    const std::string& buttonImageUrl() const { return metadata.buttonImageUrl; }
    const std::string& headerLogoImageUrl() const { return metadata.headerLogoImageUrl; }
    const std::string& storeImageUrl() const { return metadata.storeImageUrl; }
    const std::string& storeBundleImageUrl() const { return metadata.storeBundleImageUrl; }
    const std::string& storeButtonColor1() const { return metadata.storeButtonColor1; }
    const std::string& storeButtonColor2() const { return metadata.storeButtonColor2; }

private:
    DESCRIBED;
    void deriveValues();

    Period _duration;
};

} // namespace tidelark
