// Runs the tutorial of a new player.
#pragma once

#include "core/startup/scene_object_singleton.h"

namespace tidelark {

// Answers how far a new player has got in the tutorial, takes note of finished steps, and runs the
// gift step and the step analytics. The members hold no state of their own and don't call one
// another: each hands notBuilt the name of the part it depends on, which is the progress, the duel
// tutorial's gift or the analytics. FtueStepComplete is one user, and it asks isFTUEComplete
// before it calls sendAnalyticsForFTUEStep.
class FTUEManager : public SceneObjectSingleton<FTUEManager> {
public:
    bool isH2hFtue() const { notBuilt("the tutorial's progress"); }
    bool isCatchFishTutorialComplete() const { notBuilt("the tutorial's progress"); }
    bool isLureSelectTutorialComplete() const { notBuilt("the tutorial's progress"); }
    bool isWeightBoostTutorialComplete() const { notBuilt("the tutorial's progress"); }
    bool isCastWithWeightTutorialComplete() const { notBuilt("the tutorial's progress"); }
    bool isFtueFinishedStepComplete() const { notBuilt("the tutorial's progress"); }
    bool isCatchFishTutorialH2hComplete() const { notBuilt("the tutorial's progress"); }
    bool isOpenH2HGiftComplete() const { notBuilt("the tutorial's progress"); }
    bool isPlayH2hMatchComplete() const { notBuilt("the tutorial's progress"); }
    void setCatchFishTutorialComplete() { notBuilt("the tutorial's progress"); }
    void setCastWithWeightTutorialComplete() { notBuilt("the tutorial's progress"); }
    void setCatchFishTutorialH2hComplete() { notBuilt("the tutorial's progress"); }
    Promise<> doH2hGiftStep() { notBuilt("the duel tutorial's gift"); }
    bool isFTUEComplete() const { notBuilt("the tutorial's progress"); }
    void onHook() { notBuilt("the tutorial's progress"); }
    void sendAnalyticsForFTUEStep(const std::string& step) { notBuilt("the tutorial's analytics"); }
};

} // namespace tidelark
