// Turns reward definitions and grants into descriptions. A whole description holds everything of one reward, for one
// tile. A flattened list has one for each currency and each pack, in an order that is the same for a definition and
// for its grant: that is how granted items find the case they came out of.
#pragma once

#include "screens/common/ui_reward_description.h"
#include "services/player/rewards/bag_reward.h"

#include <string_view>

namespace tidelark {

class FishServiceApi;
class RewardServiceApi;
struct AdventureGroupRewardDefn;
struct StoreItemDefn;

/// What a description reads its rewards and locations from: the describing screen's own services.
struct RewardCatalogues {
    Handle<RewardServiceApi> rewards;
    Handle<FishServiceApi> fish;
};

class UIRewardUtils {
public:
    using UIRewardDescription = tidelark::UIRewardDescription;
    using RewardTypes = tidelark::RewardTypes;
    using LurePackType = tidelark::LurePackType;
    using RodPackType = tidelark::RodPackType;
    using BoostPackType = tidelark::BoostPackType;

    struct BoostPackInfo {
        BoostType boostType{};
        int qty = 0;
    };

    using Catalogues = RewardCatalogues;

    /// Empty for an unknown id.
    static Ref<UIRewardDescription> getRewardDescription(const Catalogues& catalogues, const std::string& rewardId);
    static Ref<UIRewardDescription> getRewardDescription(const Catalogues& catalogues,
                                                         const Ref<RewardItem>& rewardItem);
    /// Empty for no grant.
    static Ref<UIRewardDescription> getRewardDescription(const Catalogues& catalogues,
                                                         const Ref<RewardedItem>& rewardedItem);
    static Ref<UIRewardDescription> getRewardDescription(const Ref<FishStarRewardItem>& fishStarRewardItem);

    /// Unknown ids, and rewards with nothing to show, are left out.
    static RewardDescriptions getRewardDescriptions(const Catalogues& catalogues,
                                                    const std::vector<std::string>& rewardIds);
    /// With `applyMultipliers` each stands as often as it is granted, so that the list lines up with a purchase.
    static RewardDescriptions getRewardDescriptionsForStoreItems(const Catalogues& catalogues,
                                                                 const Ref<StoreItemDefn>& storeItemDefn,
                                                                 bool applyMultipliers);
    static RewardDescriptions getRewardDescriptions(const Catalogues& catalogues,
                                                    const Ref<BagRewardPreview::RewardDefn>& dataReward);
    static RewardDescriptions getRewardDescriptions(const Catalogues& catalogues,
                                                    const Ref<AdventureGroupRewardDefn>& dataReward);

    /// Empty for an unknown id.
    static RewardDescriptions getFlattenedRewardDescriptionsFromRewardId(const Catalogues& catalogues,
                                                                         const std::string& rewardId);
    static RewardDescriptions getFlattenedRewardDescriptionsFromRewardItem(const Catalogues& catalogues,
                                                                           const Ref<RewardItem>& rewardItem);
    static RewardDescriptions getFlattenedRewardDescriptionsFromRewardedItem(const Catalogues& catalogues,
                                                                             const Ref<RewardedItem>& rewardedItem);
    static RewardDescriptions getFlattenedRewardDescriptionsFromRewardInstance(const Catalogues& catalogues,
                                                                               const Ref<RewardInstance>& instance);

    /// The flattened grant, each part with the same part of the definition as its preview.
    static RewardDescriptions decorateRewardedDescriptionsWithPreviewInfo(const Catalogues& catalogues,
                                                                          const std::string& rewardId,
                                                                          const Ref<RewardedItem>& resultRewardedItem);
    /// A whole description for each grant, with the preview at the same position.
    static RewardDescriptions
    decorateRewardedDescriptionsWithPreviewInfo(const Catalogues& catalogues,
                                                const RewardDescriptions& previewDescriptions,
                                                const std::vector<Ref<RewardedItem>>& rewardedItems);

    static void mergeDescriptions(const Ref<UIRewardDescription>& primary, const Ref<UIRewardDescription>& secondary);
    static Ref<UIRewardDescription> mergeDescriptions(const RewardDescriptions& descriptions);
    /// The case contents in their order, behind one merged description of everything else, if there is any.
    static RewardDescriptions mergeAllButCaseContents(const RewardDescriptions& descriptions);

    /// Those with a count of at least 1.
    static std::vector<BoostPackInfo> getBoosts(const OrderedMap<BoostType, int>& boosts);
    static std::string getLocalizedCurrencyName(CurrencyType currencyType);

    // From what follows the id's last dot.
    static std::optional<LurePackType> lurePackTypeFromRewardId(std::string_view rewardId) {
        return lurePackTypeOf(rewardId);
    }
    static std::optional<RodPackType> rodPackTypeFromRewardId(std::string_view rewardId) {
        return rodPackTypeOf(rewardId);
    }
    static std::optional<BoostPackType> boostPackTypeFromRewardId(std::string_view rewardId) {
        return boostPackTypeOf(rewardId);
    }
};

} // namespace tidelark
