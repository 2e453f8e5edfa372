// Tells analytics, once in a device's life, that a run has lasted 75 minutes from its login. Time in the background
// counts, but nothing is posted from there.
#pragma once

#include "engine/scene/component.h"
#include "engine/time/instant.h"

namespace tidelark {

class SessionDurationCount : public Component {
public:
    void onCreate() override;
    void onApplicationFocus(bool focused) override;

private:
    void StartSessionDurationTimer(int seconds);
    void send();

    int timeRemainingToSendSessionDurationEvent = 4500;
    bool sessionDurationEventSent = true;
    /// When the count last began.
    Instant currentTime;
    Promise<> sessionDurationPromise;
};

} // namespace tidelark
