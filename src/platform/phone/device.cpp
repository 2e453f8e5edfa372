#include "platform/phone/device.h"

#include "platform/codec/digest.h"
#include "platform/codec/secure_random.h"
#include "platform/errors.h"
#include "platform/net/url.h"
#include "platform/phone/desktop.h"
#include "platform/platform.h"

#include <SDL_video.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

namespace tidelark {
namespace {

/// Containers and small boards lack some of the kernel's files.
std::string readSystemFile(const Path& path) {
    try {
        return readFile(path);
    } catch (const IoError&) {
        return {};
    }
}

std::uint64_t memoryFigure(std::string_view label) {
    const std::string figures = readSystemFile("/proc/meminfo");
    const auto position = figures.find(label);
    if (position == figures.npos) return 0;
    return std::strtoull(figures.c_str() + position + label.size(), nullptr, 10) * 1024;
}

utsname kernelNames() {
    utsname names{};
    ::uname(&names);
    return names;
}

bool hasOutsideInterface() {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0) return true; // Unknown: let the connection find out.
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> guard(first, ::freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next)
        if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
    return false;
}

} // namespace

std::string Device::model() const {
    std::string name = readSystemFile("/sys/class/dmi/id/product_name");
    name = name.substr(0, name.find_first_of("\r\n"));
    return name.empty() ? fmt::format("PC ({})", kernelNames().machine) : name;
}

std::string Device::operatingSystem() const {
    const utsname names = kernelNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string Device::language() const {
    if (!platform().settings.language.empty()) return platform().settings.language;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        const auto code = locale.substr(0, locale.find_first_of("_.@"));
        return code == "C" || code == "POSIX" ? "en" : std::string(code);
    }
    return "en";
}

std::string Device::uniqueId() const {
    // Not the machine id, which every user of the machine can read.
    const Path file = platform().settings.dataFolder / "device-id";
    if (const auto stored = readFileIfExists(file); stored && !stored->empty()) return *stored;
    const std::string id = toHex(secureRandomBytes(16));
    writeFileAtomically(file, id, FileAccess::OwnerOnly);
    return id;
}

std::uint64_t Device::availableMemoryBytes() const {
    return memoryFigure("MemAvailable:");
}

std::uint64_t Device::totalMemoryBytes() const {
    return memoryFigure("MemTotal:");
}

bool Device::isNetworkReachable() const {
    const auto server = Url::parse(platform().settings.configUrl);
    return (server && server->isLoopback()) || hasOutsideInterface();
}

void Device::setSleepTimeout(int timeout) {
    _sleepTimeout = timeout;
    if (!isOnDesktop()) return;
    if (timeout == NEVER_SLEEP) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

} // namespace tidelark
