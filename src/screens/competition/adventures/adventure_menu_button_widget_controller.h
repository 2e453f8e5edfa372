// The main menu's way to the adventures: a button that shows one running adventure at a time, its goals done and its
// time left, and opens it, or the list when several run.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "engine/scene/component.h"
#include "services/progression/adventures/adventure_service_api.h"

namespace tidelark {

class BelSlider;
class Image;
class Label;
class LureSchoolServiceApi;
class WebImage;

class AdventureMenuButtonWidgetController : public Component, public ILocalization {
public:
    void OpenAdventuresScene();
    void OnFeatureLockedButton();
    void ShowNextAdventure();
    void SetDisplayedAdventure(const std::string& adventureID);

    const Ref<UserAdventure>& shownAdventure() const { return _userAdventure; }
    /// The time left waits for no tick to change its words.
    void localizeText() override { updateTime(); }

    void onCreate() override;

private:
    DESCRIBED;

    void onAdventureData(const UserAdventureDataUpdatedEvent& event);
    void refresh();
    void setButtonState();
    void updateTime();
    bool adventuresLocked() const;

    Handle<Node> _buttonObject;
    Handle<Label> _adventureTimeRemainingTextField;
    Handle<WebImage> _adventureBannerImage;
    Handle<Image> _adventureLogoImage;
    Handle<Label> _completedAmountTextField;
    Handle<BelSlider> _completedAmountProgressbar;
    Handle<Label> _collectRewardsTextField;
    Event<> onHasAdventures, onAdventureCollectablesAvailable, onAdventureEnded, onAdventureComplete, onAdventureLocked;

    Ref<UserAdventure> _userAdventure;
    std::vector<Ref<UserAdventure>> _adventures;
    int _displayingAdventureIndex = 0;
    Needs<LureSchoolServiceApi> lureSchoolService;
};

/// A plain button that opens the adventure screen on its first page.
class EventsWidgetController : public Component {
public:
    void OpenEventsScene();

private:
    DESCRIBED;
};

} // namespace tidelark
