// Announces the adventures that the player has not seen, one at a time, and closes after the last.
#pragma once

#include "core/localization/translate.h"
#include "screens/common/adventure_seen_marks.h"
#include "ui_framework/dialogs/ui_scene_generic_modal_controller.h"

#include <deque>

namespace tidelark {

class WebImage;

class NewAdventureModalController : public UISceneGenericModalController, public ILocalization {
public:
    /// Takes a GenericModalSetupData.
    Task<> SetupAsync(Ref<ISetupData> setupData = {}) override;
    Task<> ShowAsync() override;
    void loadNextAdventure();
    void onContinuePressed();
    void localizeText() override;

    void onUpdate() override { refreshTimers(); }

private:
    DESCRIBED;

    void present(const AdventureConfig& config);
    void showTexts(const AdventureConfig& config);
    void refreshTimers();

    Handle<WebImage> bannerArt;
    Handle<Label> adventureTitle;
    Handle<Label> timer;
    Handle<Label> adventureInfo;
    /// After Continue. The template leads from here to `loadNextAdventure`.
    Event<> onRefresh;
    Event<> onShow;

    std::deque<std::string> newAdventures;
    AdventureSeenMarks adventuresSeen;
    Ref<UserAdventure> displayedAdventure;
};

} // namespace tidelark
