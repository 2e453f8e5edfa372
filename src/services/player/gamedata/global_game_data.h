// The one document of static game data. Everyone shares one instance and nobody changes it; a newer document replaces
// it whole.
#pragma once

#include "services/player/gamedata/anti_spam_params.h"
#include "services/player/gamedata/equipment_configs.h"
#include "services/player/gamedata/fish.h"
#include "services/player/rewards/pack_items_preview.h"

namespace tidelark {

struct FishStarRewardItem;
struct GameActionInfo;
struct H2HMatchConfig;
struct LocationStarRewardItem;
struct LureSchoolItem;
struct PrizeWheelConfig;
struct RewardItem;

struct GlobalGameData {
    enum class FeatureFlag { DISABLE_H2H };

    struct AnalyticsClientConfig {
        bool mixpanelDisabled = false;
        int mixpanelFlushIntervalSeconds = 0;
        bool appsFlyerDisabled = false;
        bool googleAnalyticsDisabled = false;
        bool brontelDisabled = false;
    };

    struct FriendConfig {
        int maxFriends = 0;
        int maxFriendRequests = 0;
        int levelUntilReferrerReward = 0;
        int inviteRewardLimit = 0;
        BagType friendInviteRewardBagType{};
        // Coin gifts: what one is worth, and how many a player may send and accept in a day.
        int giftCoins = 0;
        int maxGiftsSentPerDay = 0;
        int maxGiftsAcceptedPerDay = 0;
    };

    struct ReplayConfig {
        int maxReplayUserActions = 0;
    };

    struct PlacementData {
        std::string placement;
        int64_t cooldownTimeInSeconds = 0;
    };

    struct ProgressiveRewardTrack {
        std::string id;
        std::string requirements;
        std::vector<std::string> rewardIds;
    };

    using LureLadders = OrderedMap<RarityType, std::vector<Ref<LureUpgradeConfig>>>;

    static constexpr int maxStarsPerWeightRange = 13;
    static constexpr int lureWeightBoxPct = 20;
    static constexpr int lureWeightBoxWeightBoostPct = 15;
    static constexpr int lureWeightBoxMaxRodBoostPct = 15;
    static constexpr int maxRodLevels = 7;
    static constexpr float reelingUpperWeightThreshold = 1.2f;

    std::string shaHash;
    OrderedMap<std::string, Ref<RewardItem>> rewards;
    OrderedMap<std::string, std::string> settings;
    Ref<AnalyticsClientConfig> analyticsClientConfig;
    /// Those of the server's flags that this client knows.
    OrderedSet<FeatureFlag> featureFlags;
    Ref<FriendConfig> friendConfig;
    Ref<ReplayConfig> replayConfig;
    OrderedMap<std::string, OrderedSet<std::string>> gameActionLocReplacementData;
    OrderedMap<std::string, Ref<Fish>> fish;
    OrderedMap<std::string, Ref<FishingLocation>> fishingLocations;
    LureLadders lureUpgrades;
    /// By the level to reach.
    OrderedMap<int, Ref<RodUpgradeConfig>> rodUpgrades;
    CurrencyPrice reHookCost;
    float baseLureChancePct = 0;
    Ref<RedrawRodPerksConfig> redrawRodPerksConfig;
    OrderedMap<int, float> rodLevelReelBonuses;
    OrderedMap<int, int> instantChanceRodBonusesByLevels;
    /// By location level.
    OrderedMap<int, std::vector<Ref<LocationStarRewardItem>>> locationStarRewards;
    /// By rarity, then star level.
    OrderedMap<RarityType, OrderedMap<int, Ref<FishStarRewardItem>>> fishStarRewards;
    OrderedMap<BagType, Ref<FishPackItem>> fishPackItemsByBag;
    OrderedMap<BagType, Ref<RodPackItem>> rodPackItemsByBag;
    OrderedMap<BagType, Ref<BoostPackItem>> boostPackItemsByBag;
    OrderedMap<ReelInputDifficultyType, Ref<ReelInputConfigItem>> reelInputConfigs;
    OrderedMap<BoostType, std::optional<int>> defaultBoostPercentages;
    std::vector<Ref<PlacementData>> wtoePlacements;
    OrderedMap<std::string, Ref<ProgressiveRewardTrack>> progressiveRewardTracks;
    OrderedMap<std::string, Ref<GameActionInfo>> gameActionInfoMap;
    std::vector<Ref<SweetSpotConfig>> sweetSpotConfigs;
    int sonarUnlockedAtLevel = 0;
    int multihookUnlockedAtLevel = 0;
    /// The first is for rod level 1.
    std::vector<float> rodLevelReelBonusFillSpeed;
    int maxFishCatchPerDay = 0;
    Ref<PrizeWheelConfig> prizeWheelConfig;
    Ref<H2HMatchConfig> h2hMatchConfig;
    std::string locationLurePackRewardIdPrefix;
    std::string locationRodPackRewardIdPrefix;
    OrderedMap<std::string, std::vector<Ref<LureSchoolItem>>> lureSchoolGroups;

    // These read `settings`, and throw when the key is missing or its text is of the wrong kind.
    int medalsRequired() const;
    int minNumberOfCaughtFishRequiredToShowRateUsModal() const;
    int minReelCompletePercent() const;
    float reelBonusPointsPct() const;
    const std::vector<AntiSpamParams>& chatAntiSpamSettings() const;
    const std::vector<std::string>& inGameChatEmojis() const;

    Ref<PlacementData> getProgressiveRewardsPlacement() const;

private:
    DESCRIBED;
    void afterRead();
    void linkLureLadder(const std::vector<Ref<LureUpgradeConfig>>& ladder) const;
    int integerSetting(const std::string& key) const;

    // A document must have these two, though they may be empty.
    std::optional<std::vector<std::string>> _featureFlagNames;
    std::optional<LureLadders> _lureLadders;

    mutable std::optional<std::vector<AntiSpamParams>> _chatAntiSpamSettings;
    mutable std::optional<std::vector<std::string>> _inGameChatEmojis;
};

using FeatureFlag = GlobalGameData::FeatureFlag;

} // namespace tidelark
