// The definition of an adventure: a timed event of goals in categories, with reward tiers and perhaps a leaderboard.
#pragma once

#include "core/localization/translate.h"
#include "engine/json/json.h"
#include "engine/object/containers.h"
#include "engine/time/period.h"
#include "services/player/records/game_action.h"
#include "services/player/value_types.h"

namespace tidelark {

struct RewardItem;

struct AdventureStoreItem {
    std::string adventureId;
    std::string id;
    /// In the adventure's own currency.
    std::int64_t cost = 0;
    std::vector<std::string> rewardIds;
    int purchaseLimit = 0;
};

struct AdventureConfig : Object {
    struct EventTypeMetadata {
        /// Zero or less for none.
        int locationId = 0;
    };

    struct Metadata {
        std::string name;
        std::string AdventureHeaderImage;
        std::string AdventureButtonImage;
        std::string AdventureBackgroundImage;
    };

    struct Category {
        enum class CategoryType { Timed, Level };

        std::string category;
        int order = 0;
        /// The text key of its title.
        std::string name;
        int unlockLevel = 0;
        /// From the adventure's start to the category's.
        std::optional<Duration> unlock;
        std::optional<Duration> duration;

        CategoryType categoryType() const { return unlock ? CategoryType::Timed : CategoryType::Level; }

    private:
        DESCRIBED;
        void convertPeriods();

        std::optional<Period> _unlock;
        std::optional<Period> _duration;
    };

    /// One goal.
    struct Item {
        std::string adventureItemId;
        std::string category;
        std::string questType;
        Ref<GameActionConfig::Item> gameActionConfigItem;
        int points = 0;
        /// For each completion of a SingleAction goal.
        int extendedPoints = 0;
        bool unlocksNext = false;
        std::vector<Ref<RewardItem>> rewards;
        OrderedMap<std::string, Json> metadata;

        // Set after reading.
        int itemIndex = 0;
        Handle<AdventureConfig> adventureConfig;

        std::optional<std::int64_t> timesPerInstance() const;
        std::string localizedDescription() const;
        /// Made on first use, with the player's own parameters of that moment, and again in a new language.
        const Replacements& getReplacements() const;

    private:
        mutable std::optional<Replacements> replacementMap;
        /// The language that the texts among them are in.
        mutable std::string replacementStamp;
    };

    /// One tier of points.
    struct RewardUnlockInfo {
        /// A reward id.
        std::string reward;
        int points = 0;
        std::string boxType;
    };

    struct RewardMetadata {
        std::string itemType;
        int quantity = 0;
        std::string packType;
        std::string location;
    };

    static constexpr auto DIFFICULTY_EASY = "easy";
    static constexpr auto DIFFICULTY_MEDIUM = "medium";
    static constexpr auto DIFFICULTY_HARD = "hard";

    std::string id;
    // Both are text keys.
    std::string eventName;
    std::string eventDescription;
    std::string eventType;
    EventTypeMetadata eventTypeMetadata;
    OrderedMap<std::string, Ref<Category>> categories;
    std::vector<Ref<RewardUnlockInfo>> rewards;
    std::vector<Ref<RewardMetadata>> rewardMetadata;
    Metadata metadata;
    std::vector<Ref<Item>> items;
    bool hasLeaderboard = false;
    std::optional<Instant> startTime;
    std::optional<Duration> duration;
    std::vector<Pair<int, Ref<RewardMetadata>>> leaderboardRewardMetadata;
    bool isCollectionAdventure = false;
    OrderedMap<std::string, Ref<AdventureStoreItem>> adventureStoreItems;
    std::string adventureGroupRewardsTemplateId;
    std::string difficulty;

    std::optional<Instant> expirationTime() const;
    bool hasExpirationTime() const { return expirationTime().has_value(); }
    /// Still false at the very instant of the end.
    bool hasExpired() const;

    std::string localizedName() const { return translate(eventName); }
    std::string localizedInfo() const;
    std::string localizedDescription() const;
    const Replacements& getReplacements() const;

private:
    DESCRIBED;
    void deriveValues();

    std::optional<Period> _duration;
    mutable std::optional<Replacements> replacementMap;
    /// The language that the texts among them are in.
    mutable std::string replacementStamp;
};

} // namespace tidelark
