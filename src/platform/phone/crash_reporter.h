// The crash-reporting service. On the desktop each report is a text file in the data folder's "crashes".
#pragma once

#include "platform/errors.h"
#include "platform/phone/phone.h"

#include <functional>
#include <map>

namespace tidelark {

struct CrashReport {
    using Section = std::map<std::string, std::string>;

    std::string error;
    /// "app", "user" and "device", and whatever the send hook adds.
    std::map<std::string, Section> sections;
};

class CrashReporter : public PhoneFacility {
public:
    struct Configuration {
        std::string apiKey;
        std::string environment;
        /// May change each report before it goes.
        std::function<void(CrashReport&)> beforeSend;
    };

    static std::unique_ptr<CrashReporter> createDefault() { return std::make_unique<CrashReporter>(); }

    virtual void start(Configuration configuration) { _configuration = std::move(configuration); }
    void setUser(const std::string& id, const std::string& name) { _user = {{"id", id}, {"name", name}}; }
    void notify(const Error& error);

protected:
    virtual void send(const CrashReport& report);

private:
    Configuration _configuration;
    CrashReport::Section _user;
};

} // namespace tidelark
