/*
 * Runs a timer for what is left of the count and posts the event when it ends. The saved
 * preference keeps later runs from counting again. Losing focus stops the timer but keeps the
 * start time, so regaining focus can take off all the time since then, background included.
 */
#include "app/login/session_duration_count.h"

#include "analytics/analytics_service_api.h"
#include "core/startup/service_locator.h"
#include "core/tasks/auto_promise_timer.h"
#include "core/time/time_util.h"
#include "platform/preferences.h"

namespace tidelark {

/// The event's name, and the preference that says it was sent.
constexpr const char* sessionDuration = "appsflyer-session-duration";

void SessionDurationCount::onCreate() {
    if (preferences().getInt(sessionDuration) >= 1) return;
    sessionDurationEventSent = false;
    StartSessionDurationTimer(timeRemainingToSendSessionDurationEvent);
}

void SessionDurationCount::onApplicationFocus(bool focused) {
    if (sessionDurationEventSent) return;
    AutoPromiseTimer::instance()->Cancel(sessionDurationPromise);
    if (!focused) return;
    // With 600 seconds in front and 300 behind, 4500 becomes 3600; a result of zero or less sends
    // at once.
    timeRemainingToSendSessionDurationEvent -= int((TimeUtil::now() - currentTime).totalSeconds());
    StartSessionDurationTimer(timeRemainingToSendSessionDurationEvent);
}

void SessionDurationCount::StartSessionDurationTimer(int seconds) {
    if (seconds <= 0) return send();
    currentTime = TimeUtil::now();
    sessionDurationPromise = AutoPromiseTimer::instance()->WaitFor(float(seconds));
    sessionDurationPromise.then(this, &SessionDurationCount::send).done();
}

void SessionDurationCount::send() {
    postAnalytics(sessionDuration);
    preferences().setInt(sessionDuration, 1);
    preferences().save();
    sessionDurationEventSent = true;
}

} // namespace tidelark
