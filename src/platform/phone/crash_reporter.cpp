#include "platform/phone/crash_reporter.h"

#include "platform/files.h"
#include "platform/phone/device.h"
#include "platform/platform.h"

#include <fmt/format.h>

namespace tidelark {

void CrashReporter::notify(const Error& error) {
    const auto& device = phone<Device>();
    CrashReport report{error.toString()};
    report.sections["app"] = {{"environment", _configuration.environment}};
    report.sections["user"] = _user;
    report.sections["device"] = {{"model", device.model()},
                                 {"operatingSystem", device.operatingSystem()},
                                 {"locale", device.language()},
                                 {"freeMemory", std::to_string(device.availableMemoryBytes())},
                                 {"totalMemory", std::to_string(device.totalMemoryBytes())}};
    if (_configuration.beforeSend) _configuration.beforeSend(report);
    send(report);
}

void CrashReporter::send(const CrashReport& report) {
    std::string text = report.error + "\n";
    for (const auto& [section, entries] : report.sections)
        for (const auto& [name, value] : entries) text += fmt::format("{}.{}: {}\n", section, name, value);
    const auto name = fmt::format("{}.txt", platform().clock.utcTicks() / Clock::TICKS_PER_SECOND);
    appendToFile(platform().settings.dataFolder / "crashes" / name, text);
}

} // namespace tidelark
