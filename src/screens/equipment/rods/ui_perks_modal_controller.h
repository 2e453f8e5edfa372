// The modal that explains each kind of perk, and its tabs.
#pragma once

#include "core/localization/translate.h"
#include "core/startup/needs.h"
#include "services/player/gamedata/fishing_enums.h"
#include "ui_framework/screens/ui_simple_scene_controller.h"

namespace tidelark {

class Image;
class Sprite;
class UISpriteManager;

class UIPerksModalController : public UISimpleSceneController, public ILocalization {
public:
    struct SetupData : ISetupData {
        int rodLevel = 0;
        RarityType rarityType{};
    };
    struct ContentEvents {
        /// Text keys.
        Event<std::string> onPerkName, onDescription;
        Event<Ref<Sprite>> onPerkImage;
        Event<std::string> onRarityName;
        // The rarity as an index from 0, not a colour value.
        Event<int> onRarityColor;
    };

    Task<> SetupAsync(Ref<ISetupData> data = {}) override;
    Task<> ShowAsync() override;

    void setPerkType(RodPerkType type);
    void onSafeToRefreshUI() const;
    /// The rarity's name is a text, not a key.
    void localizeText() override {
        // Sends everything again, so the rarity's name is fetched in the new language. Before the
        // screen is shown there is nothing to renew.
        if (IsShowing) onSafeToRefreshUI();
    }

private:
    DESCRIBED;

    ContentEvents contentEvents;
    Handle<Node> rarityContainer;

    // Empty until SetupAsync has run, and it may stay so, since the data is optional.
    Ref<SetupData> setupData;
    // The perk that is explained if no other type was set before the screen is shown.
    RodPerkType currentPerkType = RodPerkType::weight_rarity;
    Needs<UISpriteManager> uiSpriteManager;
};

class UIPerkTypeController : public Component {
public:
    // Changes the type and the icon but does not raise onPerkType; that is left to
    // dispatchPerkType.
    void setPerkType(RodPerkType type);
    void dispatchPerkType() const { onPerkType(perkType); }

    // Brings the icon in line with the type the field already holds, which may have been set
    // without a call to setPerkType.
    void onStart() override { setPerkType(perkType); }

private:
    DESCRIBED;

    RodPerkType perkType{};
    /// May be empty.
    Handle<Image> perkImage;
    Event<RodPerkType> onPerkType;
    Needs<UISpriteManager> uiSpriteManager;
};

} // namespace tidelark
