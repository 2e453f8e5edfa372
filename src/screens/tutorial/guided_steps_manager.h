// Remembers, in the player's client settings, which of the features' first-visit guides have been seen.
// Interface: the screens that a guided step points at tell it so.
#pragma once

#include "core/startup/needs.h"
#include "core/startup/scene_object_singleton.h"

namespace tidelark {

class StartupInitializerManager;
class GuidedStepsManager : public SceneObjectSingleton<GuidedStepsManager> {
public:
    struct Guide {
        std::string guideName;
        int numOfSteps = 1;
        int currentStep = 0;

        bool isComplete() const { return currentStep == numOfSteps; }
    };

    bool lureGuideComplete() const { return lureGuide.isComplete(); }
    bool tournamentGuideComplete() const { return tournamentGuide.isComplete(); }
    bool adventureGuideComplete() const { return adventureGuide.isComplete(); }
    bool h2hGuideComplete() const { return h2hGuide.isComplete(); }
    bool lureSchoolGuideComplete() const { return lureSchoolGuide.isComplete(); }
    bool chanceGuideComplete() const { return chanceGuide.isComplete(); }

    // A guide is never reset.
    void setLureGuideComplete() { setGuideComplete(lureGuide); }
    void setTournamentGuideComplete() { setGuideComplete(tournamentGuide); }
    void setAdventureGuideComplete() { setGuideComplete(adventureGuide); }
    void setH2hGuideComplete() { setGuideComplete(h2hGuide); }
    void setLureSchoolGuideComplete() { setGuideComplete(lureSchoolGuide); }
    void setChanceGuideComplete() { setGuideComplete(chanceGuide); }

    /// The stored count of steps done. A guide without one gets a zero, which goes out with the next save.
    static int getStep(const std::string& guideName);

    void onCreate() override;

private:
    void startupInitializer();
    static void setGuideComplete(Guide& guide);

    Guide lureGuide{"lureGuide"};
    Guide tournamentGuide{"tournamentGuide"};
    Guide adventureGuide{"adventureGuide"};
    Guide h2hGuide{"h2hGuide"};
    Guide lureSchoolGuide{"lureSchoolGuide"};
    Guide chanceGuide{"chanceGuide"};
    DESCRIBED;
    Needs<StartupInitializerManager> startupInitializerManager;
};

} // namespace tidelark
