// How much memory the operating system has to spare.
#pragma once

#include "platform/phone/device.h"

namespace tidelark {

struct AvailableMemory {
    static std::uint64_t AvailableMemoryBytes() { return phone<Device>().availableMemoryBytes(); }
};

} // namespace tidelark
