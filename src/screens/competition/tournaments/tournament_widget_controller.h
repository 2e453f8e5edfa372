// The main menu's way into the tournaments. It shows those that the player can play now, one at a time.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"

namespace tidelark {

class TournamentServiceApi;
class LureSchoolServiceApi;
class Label;
class WebImage;
struct TournamentInfo;

class TournamentWidgetController : public Component {
public:
    /// From the last one it wraps to the first.
    void goToNextTournament();
    Task<> onGoToTournament();
    void onShowLureSchoolLockedTournamentsFeature();

    void onStart() override;

private:
    DESCRIBED;

    void findPlayableTournaments();
    void updateState();
    void updateTimer();

    Event<> onNoTournaments, onSingleTournament, onMultipleTournaments, onLocked;
    Handle<Label> timer;
    Handle<WebImage> tournamentBackground, tournamentLogo;

    std::vector<Ref<TournamentInfo>> playableTournaments;
    int currentTournamentIndex = -1;
    Ref<TournamentInfo> currentTournament;
    Needs<LureSchoolServiceApi> lureSchoolService;
    Needs<TournamentServiceApi> tournamentService;
};

} // namespace tidelark
