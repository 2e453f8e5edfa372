/*
 * Searches the numbered zones for one processor and keeps the path of its reading for later calls
 * on the same thread.
 */
#include "core/device/device_temperature.h"

#include "engine/strings/strings.h"

#include <fmt/format.h>

namespace tidelark {

int DeviceTemperature::Initialize(int whichCPU, const Path& zones) {
    constexpr int maxZones = 60;
    // A failed search must not leave the previous zone's file in use.
    temperatureSysFile.reset();
    for (int thermalZone = 0, processors = 0; thermalZone < maxZones; ++thermalZone) {
        const Path zone = zones / fmt::format("thermal_zone{}", thermalZone);
        const auto type = readFileIfExists(zone / "type");
        if (!type) break;
        // Only zones whose type contains "cpu" are counted: with battery, cpu-a, cpu-b and
        // whichCPU 2, the result is zone 2.
        if (!containsText(*type, "cpu") || ++processors != whichCPU) continue;
        temperatureSysFile = zone / "temp";
        return thermalZone;
    }
    return -1;
}

float DeviceTemperature::GetCPUTemperature() {
    // The file holds thousandths of a degree, so 45000 gives 45.
    return temperatureSysFile ? parseFloat(readFile(*temperatureSysFile)).value_or(0) / 1000 : 0;
}

} // namespace tidelark
