// The sonar window: which fish is near the hook, what it can score, and whether that would help in a tournament.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"

namespace tidelark {

class TournamentServiceApi;
class FishingGameManager;
class FishServiceApi;
class FishDataManager;
class Image;
class Label;
struct CastResult;
struct TournamentInfo;

class SonarRangeController : public Component {
public:
    /// One row of the window.
    struct FishData {
        Event<> onRecommended, onRegular, onPointsBetter, onPointsWorse;
        Handle<Label> fishName, sonarRange;
        Handle<Image> fishSprite;
    };

    void SetData(int sonarRemaining) const;

    /// Of those that count the fish, the last in the order of their categories. Empty when none does.
    static Ref<TournamentInfo> decidingTournament(std::vector<Ref<TournamentInfo>> tournaments,
                                                  const std::string& fishId);

private:
    DESCRIBED;

    void fill(const FishData& row, const CastResult& castResult) const;

    Event<> OnShowButtons, OnHideButtons;
    Handle<Label> sonarCount;
    Handle<Node> fish2Container;
    FishData fishData1, fishData2;
    Needs<FishDataManager> fishDataManager;
    Needs<FishServiceApi> fishService;
    Needs<FishingGameManager> fishingGameManager;
    Needs<TournamentServiceApi> tournamentService;
};

} // namespace tidelark
