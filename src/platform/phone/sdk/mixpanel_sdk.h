// The product-analytics SDK. The desktop form only records the calls.
#pragma once

#include "platform/phone/phone.h"
#include "platform/phone/sdk/sdk_value.h"

namespace tidelark {

// The distinct id is the only state: identify stores it, distinctId reads it and reset empties it.
// The other calls just leave an entry in the record.
class MixpanelSdk : public PhoneFacility {
public:
    struct Settings {
        std::string RuntimeToken;
        std::string DebugToken;
        bool ShowDebug = false;
        /// In seconds.
        int FlushInterval = 0;
    };

    static std::unique_ptr<MixpanelSdk> createDefault() { return std::make_unique<MixpanelSdk>(); }

    // Of the settings, the flush interval alone is recorded; the two tokens stay out of the
    // record.
    virtual void apply(const Settings& settings) { record("apply", std::to_string(settings.FlushInterval)); }
    // The exchange empties the id and hands the old one to the record: after identify("p1"), reset
    // records "p1" and distinctId() is empty.
    virtual void reset() { record("reset", std::exchange(_distinctId, {})); }
    virtual void identify(const std::string& distinctId) { record("identify", _distinctId = distinctId); }
    /// Empty while there is none.
    virtual std::string distinctId() const { return _distinctId; }
    virtual void track(const std::string& eventName, const SdkProperties& values) {
        record("track", eventName, values);
    }
    virtual void flush() { record("flush"); }

    // The player's profile.
    virtual void setName(const std::string& name) { record("setName", name); }
    virtual void set(const std::string& key, const SdkValue& value) { record("set", key, {{"value", value}}); }
    virtual void setOnce(const std::string& key, const SdkValue& value) { record("setOnce", key, {{"value", value}}); }
    virtual void increment(const std::string& key, double by) { record("increment", key, {{"by", by}}); }
    // The empty first argument keeps its place, so the recorded list is an empty text, then
    // "amount=...".
    virtual void trackCharge(double amount) { record("trackCharge", {}, {{"amount", amount}}); }

private:
    // `first` is recorded even when it is left out, so flush records one empty text, not an empty
    // list.
    static void record(const std::string& operation, std::string first = {}, const SdkProperties& properties = {}) {
        recordPhoneCall("Mixpanel." + operation, recordedArguments(std::move(first), properties));
    }

    std::string _distinctId;
};

} // namespace tidelark
