/*
 * Converts through OpenSSL's block functions, with the output sized beforehand from the input's
 * length.
 */
#include "platform/codec/base64.h"

#include "platform/errors.h"

#include <openssl/evp.h>

namespace tidelark {

std::string encodeBase64(std::string_view bytes) {
    // Each started group of three bytes takes four digits, so 4 bytes give 8. OpenSSL's closing
    // zero falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    int(bytes.size()));
    return text;
}

std::string decodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char letter) { return std::string_view(" \t\r\n").find(letter) != std::string::npos; });

    // OpenSSL reads "=" as a zero digit wherever it stands, so the padding is checked and cut off here.
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    std::string bytes(digits.size() / 4 * 3, '\0');
    // For "T===" the padding is 2 but the first "=" stands at 1, before 4 - 2, so it is refused.
    if (digits.size() % 4 != 0 || digits.find('=') < digits.size() - padding ||
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(digits.data()), int(digits.size())) != std::ssize(bytes))
        throw InvalidArgument("The text is not Base64");
    // OpenSSL counts the padding as data: "TQ==" gives three bytes, of which one stays.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace tidelark
