// The main menu's way into the lure school. It shows the active tier, and says when a reward is waiting.
// Interface: the menu holds the way into the lure school.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "screens/lure_school/lure_school_display.h"

namespace tidelark {

class FishServiceApi;
class LureSchoolServiceApi;
class RewardServiceApi;
class UILureSchoolMainMenuWidget : public Component, public ILocalization {
public:
    void refreshWidget();
    void updateState() const;
    void localizeText() override;
    void onGoToLureSchool() const;

    void onCreate() override;

private:
    DESCRIBED;

    /// `onComplete` is for a finished school with rewards still unclaimed.
    Event<> onHide, onCollect, onComplete, onInProgress;
    Event<std::string> featureUnlock;
    RewardTiles rewardItemList;
    Handle<BelSlider> progressSlider;
    Needs<FishServiceApi> fishService;
    Needs<LureSchoolServiceApi> lureSchoolService;
    Needs<RewardServiceApi> rewardService;
};

} // namespace tidelark
