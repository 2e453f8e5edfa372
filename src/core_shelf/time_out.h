// A named, restartable timer that runs as a routine of a component and tells a listener when its time is up.
#pragma once

#include "engine/async/routine.h"

#include <string>

namespace tidelark::Tarsel {

class TimeOutListener {
public:
    virtual ~TimeOutListener() = default;
    virtual void OnTimeOut(const std::string& timeoutId) = 0;
};

/// The timer stops with its component, and with the time-out itself: once either is gone it tells nobody.
class TimeOut final : public Object {
public:
    explicit TimeOut(std::string id) : id(std::move(id)) {}
    ~TimeOut() override;
    TimeOut(const TimeOut&) = delete;
    TimeOut& operator=(const TimeOut&) = delete;

    void SetComponent(const Handle<RoutineHost>& value) { component = value; }
    /// The listener must outlive the time-out, or be taken away first.
    void SetTimeOutListener(TimeOutListener* value) { listener = value; }
    void SetTimeOutSeconds(float seconds) { timeoutSeconds = seconds; }

    /// Restarts from now when it is running. Needs a component.
    void StartTimeOut();
    /// The listener is not told.
    void StopTimeOut();

    bool running() const { return timeoutRoutine.running(); }

private:
    static Routine timer(RoutineHost& host, Handle<TimeOut> self, float seconds);

    std::string id;
    float timeoutSeconds = 30;
    Handle<RoutineHost> component;
    TimeOutListener* listener = nullptr;
    Routine timeoutRoutine;
};

} // namespace tidelark::Tarsel
