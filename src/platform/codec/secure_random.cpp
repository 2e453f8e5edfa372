/*
 * Draws bytes from OpenSSL's generator, throwing when it fails, and shapes sixteen of them into
 * GUID text.
 */
#include "platform/codec/secure_random.h"

#include "platform/codec/digest.h"
#include "platform/errors.h"

#include <openssl/rand.h>

namespace tidelark {

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), int(count)) != 1)
        throw InvalidOperation("No secure random source is available");
    return bytes;
}

std::string newGuid() {
    std::string bytes = secureRandomBytes(16);
    // Keeps the low four random bits and sets the high four to 4: 0xB7 becomes 0x47.
    bytes[6] = char((bytes[6] & 0x0f) | 0x40); // version
    bytes[8] = char((bytes[8] & 0x3f) | 0x80); // variant
    std::string text = toHex(bytes);
    // Each position counts the dashes already inserted, so they must go in ascending order.
    for (const std::size_t position : {8, 13, 18, 23}) text.insert(position, 1, '-');
    return text;
}

} // namespace tidelark
