// Small widgets that go with a lure button.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"

namespace tidelark {

class FishServiceApi;
class LureButtonController;
class UIStarLevelController;
struct Fish;

/// Chooses between the button of a fish's lure and that of the generic one.
class LureButtonContainer : public Component {
public:
    struct ShowEvents {
        Event<> onReadyFish, onReadyGeneric;
    } showEvents;
    Handle<LureButtonController> lureButton, lureButtonGeneric;

    void updateLureButton(const Ref<Fish>& fish) const;
};

/// The player's best stars and points for a fish.
class LureCollectionStats : public Component {
public:
    Event<std::string> onRecordSize;
    Handle<UIStarLevelController> starLevel;

    void setData(const Ref<Fish>& fish, const std::string& locationId) const;
    void setData(const std::string& fishId, const std::string& locationId) const;

private:
    DESCRIBED;
    Needs<FishServiceApi> fishService;
};

/// One of the fish to choose from before a duel.
class DuelLureSelector : public Component {
public:
    Event<> onLureSelected;
    Handle<LureButtonController> lureButton;
    Handle<LureCollectionStats> lureCollectionStat;

    void setLureSelected() const { onLureSelected(); }
    void setInteractable(bool interactable) const;
    void setButtonEnabled(bool buttonEnabled) const;
};

} // namespace tidelark
