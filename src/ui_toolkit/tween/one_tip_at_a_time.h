// For a tip that a tap opens: only one is up at a time, and the next touch anywhere closes it, so that none stays up
// beside another or over what the player has gone on to.
#pragma once

#include "engine/scene/component.h"

namespace tidelark {

class BelTweenManager;

class OneTipAtATime : public Component {
public:
    /// Closes the one that is up, if any.
    static void closeOpen();

    void onCreate() override;

private:
    DESCRIBED;

    void opened();

    Handle<BelTweenManager> _tweens;
};

} // namespace tidelark
