/*
 * Supplies the default generator for shuffles and fills byte spans from 64-bit draws, lowest byte
 * first.
 */
#include "core_shelf/collections.h"

namespace tidelark::Tarsel {

Random& Collections::RNG() {
    static thread_local Random shared;
    return shared;
}

void Collections::fillBytes(Random& random, std::span<std::uint8_t> bytes) {
    for (size_t index = 0; index < bytes.size(); index += sizeof(std::uint64_t)) {
        const std::uint64_t bits = random.nextBits();
        // The second bound cuts the last draw short: 10 bytes take two draws and use two bytes of
        // the second.
        for (size_t byte = 0; byte < sizeof bits && index + byte < bytes.size(); ++byte)
            bytes[index + byte] = std::uint8_t(bits >> (8 * byte));
    }
}

} // namespace tidelark::Tarsel
