// A processor's temperature, from the system's thermal zones.
#pragma once

#include "platform/files.h"

namespace tidelark {

class DeviceTemperature {
public:
    /// Finds the zone of that processor, counted from 1, and gives its number or -1.
    static int Initialize(int whichCPU, const Path& zones = "/sys/class/thermal");
    /// In degrees Celsius; zero when unknown.
    static float GetCPUTemperature();

private:
    static inline thread_local std::optional<Path> temperatureSysFile;
};

} // namespace tidelark
