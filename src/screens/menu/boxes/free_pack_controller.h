// The main menu's free bag, which refills on a timer.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"

namespace tidelark {

class MysteryBoxServiceApi;
class Label;

class FreePackController : public Component {
public:
    struct FreeBagStateEvents {
        /// One of them is raised every second.
        Event<> onNotReady, onReady;
    };

    /// Nothing while the bag is refilling.
    Task<> OnCollectPressed();

    void onCreate() override;
    void onStart() override { refresh(); }

private:
    DESCRIBED;

    void refresh() const;

    FreeBagStateEvents freeBagStateEvents;
    Handle<Label> timerField;
    Needs<MysteryBoxServiceApi> mysteryBoxService;
};

} // namespace tidelark
