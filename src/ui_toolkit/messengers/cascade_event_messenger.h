// When enabled, raises its elements' events one after another, as for rows that pop in.
#pragma once

#include "engine/scene/node.h"

namespace tidelark {

struct CascadeEventMessengerEnableItem {
    /// While it is switched off, the element is skipped and leaves no gap.
    Handle<Node> guideObject;
    Event<> onGuideObjectActive;
};

struct OnCascadeEventMessengerDisable {
    Event<> onDisable;
};

class CascadeEventMessenger : public Component {
public:
    float initialDelay = 0;
    float delayIncrement = 0.2f;
    std::vector<CascadeEventMessengerEnableItem> elements;
    OnCascadeEventMessengerDisable disableEvent;

    void DisableWithoutNotification();

    void onEnable() override;
    void onDisable() override;

private:
    void SendEvents();

    bool disableWithoutNotification = false;
};

} // namespace tidelark
