/*
 * Builds the paths of tackle box pictures and instantiates the matching case models. A picture
 * name joins the contents with a variant, which comes from the last segment of an id, a single rod
 * level or a recognised type. The model loaders pick a folder, through caseFolder or directly by
 * level or boost type, and loadCase does the rest. Picture paths are put together without looking
 * the picture up, while a template that isn't found gives an empty handle.
 */
#include "assets/asset_manager.h"
#include "engine/content/resources.h"
#include "engine/describe/enums.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template.h"
#include "gameplay/data/game_asset_manager.h"
#include "gameplay/tutorial/ftue_manager.h"
#include "screens/common/game_ui_utils.h"
#include "screens/common/pack_types.h"
#include "services/player/gamedata/fish.h"
#include "services/player/records/mystery_box_user_data.h"

namespace tidelark {
namespace {

std::string casePicture(std::string_view contents, std::string_view variant) {
    return fmt::format("Images/TackleBoxes/ui_tackleBox_{}_{}", contents, variant);
}

// The variant is whatever follows the last dot, with no check against the known types: an id
// ending in ".gold" with contents "rods" gives "Images/TackleBoxes/ui_tackleBox_rods_gold". An id
// without a dot gets no picture path.
std::string casePictureById(std::string_view contents, const std::string& packId) {
    const size_t dot = packId.rfind('.');
    return dot == std::string::npos ? "" : casePicture(contents, packId.substr(dot + 1));
}

const char* contentsOf(const MysteryBoxEntry& entry) {
    return entry.lures ? "lures" : "rods";
}

/// Rod cases come in the lure cases' tiers.
std::string caseFolder(std::string_view contents, const std::string& packId, const std::string& visualPackId) {
    // The visual id decides the look, and the pack's own id counts when the visual one has no
    // known type. If neither has one, the black folder is used, even for a case won in a duel.
    auto type = lurePackTypeOf(visualPackId);
    if (!type) type = lurePackTypeOf(packId);
    if (!type) return fmt::format("TackleBox_{}_black", contents);
    const bool wonInDuel = visualPackId.find("slotmysterybox") != std::string::npos;
    return fmt::format("{}_{}_{}", wonInDuel ? "H2HTackleBox" : "TackleBox", contents, enumName(*type));
}

Handle<Node> loadCase(const std::string& folder, const Handle<Node>& parent, const std::string& suffix) {
    const std::string name = "TackleBox_" + suffix;
    const auto source = findResource<Template>(fmt::format("Templates/TackleBoxes/{}/{}", folder, name));
    // Callers must be ready for an empty handle, since the folder and suffix come from ids that
    // may have no template.
    if (!source) return {};
    const auto model = instantiate(source, parent);
    model->name = name;
    return model;
}

} // namespace

std::string GameUIUtils::getPathForLocationImage(const FishingLocation& fishingLocation) {
    return locationThumbnailPath(fishingLocation);
}

std::string GameUIUtils::getResourcePathForBoost(const std::string& packId) {
    return casePictureById("boosts", packId);
}

std::string GameUIUtils::getResourcePathForRodPack(const std::string& packId) {
    return casePictureById("rods", packId);
}

std::string GameUIUtils::getResourcePathForRodPack(const std::string& rodPackId,
                                                   const OrderedMap<int, int>& rodLevelAmounts) {
    // A level with amount 0 doesn't count, so {2: 0, 3: 4} leaves just level 3 and gives the
    // picture "ui_tackleBox_rods_3". With several levels left, or none, the pack's id chooses the
    // picture.
    std::vector<int> levels;
    for (const auto& [level, amount] : rodLevelAmounts)
        if (amount > 0) levels.push_back(level);
    return levels.size() == 1 ? casePicture("rods", std::to_string(levels[0])) : getResourcePathForRodPack(rodPackId);
}

std::string GameUIUtils::getResourcePathForLurePack(const std::string& rewardId) {
    // Unlike the store item variant below, this accepts only ids of a known type and shows the
    // giant case for the others.
    const auto type = lurePackTypeOf(rewardId);
    return casePicture("lures", enumName(type.value_or(LurePackType::giant)));
}

std::string GameUIUtils::getResourcePathForLurePackFromStoreItemId(const std::string& packId) {
    return casePictureById("lures", packId);
}

std::string GameUIUtils::getResourcePathForAdventureGift(const std::string& id) {
    return "Images/TackleBoxes/" + id;
}

std::string GameUIUtils::getPathForMysteryBoxImage(const MysteryBoxEntry& entry) {
    return fmt::format("Images/TackleBoxes/ui_H2HtackleBox_{}_{}", contentsOf(entry), enumName(entry.bagType));
}

std::string GameUIUtils::getRewardIdForMysteryBox(const FTUEManager& tutorial, const MysteryBoxEntry& entry) {
    // During the duel tutorial the id is fixed, whatever box the entry describes.
    if (tutorial.isH2hFtue() && !tutorial.isFTUEComplete()) return "reward.slotmysterybox.h2hftue.lures.bronze";
    return fmt::format("reward.slotmysterybox.{}.{}", contentsOf(entry), enumName(entry.bagType));
}

Handle<Node> GameUIUtils::loadLureCaseTemplate(const std::string& lurePackFishPackId, const Handle<Node>& parent,
                                               const std::string& suffix, const std::string& visualFishPackId) {
    return loadCase(caseFolder("Lures", lurePackFishPackId, visualFishPackId), parent, suffix);
}

Handle<Node> GameUIUtils::loadRodCaseTemplate(const std::string& rodPackId, const std::string& levelString,
                                              const Handle<Node>& parent, const std::string& suffix,
                                              const std::string& visualRodPackId) {
    // A level string overrides both ids, so such a case doesn't get the duel folder either.
    // UIRewardDescription::RodPack::getRodPackLevelString gives a string of this kind.
    if (!levelString.empty()) return loadCase("TackleBox_Rods_" + levelString, parent, suffix);
    return loadCase(caseFolder("Rods", rodPackId, visualRodPackId), parent, suffix);
}

Handle<Node> GameUIUtils::loadBoostCaseTemplate(const std::string& boostPackId, const Handle<Node>& parent,
                                                const std::string& suffix) {
    // Boost cases fall back to bronze, not black, when the id has no known type.
    const auto type = boostPackTypeOf(boostPackId);
    return loadCase("TackleBox_Boosts_" + enumName(type.value_or(BoostPackType::bronze)), parent, suffix);
}

} // namespace tidelark
