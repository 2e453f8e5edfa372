// The main menu's way into the lure school. It shows the active tier, and says when a reward is waiting.
#pragma once

#include "core/localization/translate.h"
#include "engine/scene/component.h"
#include "screens/lure_school/lure_school_display.h"

namespace tidelark {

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
};

} // namespace tidelark
