/*
 * Computes plain and keyed digests in one OpenSSL call each and returns them as raw bytes, whose
 * length OpenSSL reports through `size`. A failing call throws InvalidOperation instead of
 * returning an empty result.
 */
#include "platform/codec/digest.h"

#include "platform/errors.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace tidelark {

static std::string digest(const EVP_MD* algorithm, std::string_view bytes) {
    unsigned char output[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), output, &size, algorithm, nullptr))
        throw InvalidOperation("The digest is not available");
    // The pointer pair copies by length, so zero bytes within the digest are kept.
    return {output, output + size};
}

std::string md5(std::string_view bytes) {
    return digest(EVP_md5(), bytes);
}

std::string sha1(std::string_view bytes) {
    return digest(EVP_sha1(), bytes);
}

std::string sha256(std::string_view bytes) {
    return digest(EVP_sha256(), bytes);
}

std::string hmacSha256(std::string_view key, std::string_view bytes) {
    unsigned char output[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!HMAC(EVP_sha256(), key.data(), int(key.size()), reinterpret_cast<const unsigned char*>(bytes.data()),
              bytes.size(), output, &size))
        throw InvalidOperation("The digest is not available");
    return {output, output + size};
}

std::string toHex(std::string_view bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    // The byte is unsigned so that the shift yields 0 to 15: 0xAF gives 10 and 15, hence "af".
    for (const unsigned char byte : bytes) text += {DIGITS[byte >> 4], DIGITS[byte & 15]};
    return text;
}

} // namespace tidelark
