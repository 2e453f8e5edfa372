// The SDK of the studio's own analytics backend. The desktop form only records the calls.
#pragma once

#include "platform/log.h"
#include "platform/phone/phone.h"
#include "platform/phone/sdk/sdk_value.h"

#include <functional>

namespace tidelark {

/// What the SDK asks of the game, on its own schedule.
class IBrontelBusinessLayerDelegate {
public:
    virtual ~IBrontelBusinessLayerDelegate() = default;
    virtual void ReportInitEvent() = 0;
    virtual void ReportClientInitEvent() = 0;
    // Optional: the game reports neither.
    virtual void ReportMatchEvent(const std::string& /*matchId*/, int /*seconds*/, double /*exactSeconds*/) {}
    virtual void ReportSessionEvent(int /*durationInSeconds*/) {}
};

class BrontelSdk : public PhoneFacility {
public:
    struct EnvironmentProperties {
        std::string apiKey;
        std::string hmacKey;
    };
    using Response = std::function<void(const std::string&)>;

    static std::unique_ptr<BrontelSdk> createDefault() { return std::make_unique<BrontelSdk>(); }

    virtual void Setup(const EnvironmentProperties&, const std::shared_ptr<IBrontelBusinessLayerDelegate>&,
                       const std::string& userId) {
        recordPhoneCall("Brontel.Setup", {userId});
    }
    virtual void SetUserId(const std::string& userId) { recordPhoneCall("Brontel.SetUserId", {userId}); }
    virtual void setSessionId(const std::string& /*sessionId*/) { recordPhoneCall("Brontel.setSessionId"); }

    virtual bool isStarted() const { return _started; }
    virtual void Start() { setStarted(true); }
    virtual void Stop() { setStarted(false); }

    virtual void Queue(const std::string& name, const std::string& json) {
        recordPhoneCall("Brontel.Queue", {name, json});
    }
    virtual bool ShouldQueue(float percentage) { return percentage >= 100; }
    virtual void TransmitWithResponse(const std::string& name, const std::string& json, const Response& /*response*/) {
        recordPhoneCall("Brontel.TransmitWithResponse", {name, json});
    }

    virtual void log(LogLevel level, const std::string& line) { writeLog(level, line); }
    virtual void setVerboseLogs(bool on) { recordPhoneCall("Brontel.setVerboseLogs", {on ? "true" : "false"}); }

    /// What the SDK knows of the device, by the field's key. It may answer later.
    virtual void deviceDefault(const std::string& /*key*/, const std::function<void(SdkValue)>& answer) { answer({}); }

private:
    void setStarted(bool started) {
        _started = started;
        recordPhoneCall(started ? "Brontel.Start" : "Brontel.Stop");
    }

    bool _started = false;
};

} // namespace tidelark
