// Keeps the header bar's video background on for as long as any one of these is enabled.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class SharedVideoBackgroundConsumer : public Component {
public:
    static void EnableVideoPlayer(bool isEnabled);

    void onEnable() override;
    void onDisable() override;

private:
    static inline thread_local int activeConsumers = 0;
};

} // namespace tidelark
