// Conversions between text, gzip bytes and base64. The Async forms run on a worker and reject with NonFatalException.
#pragma once

#include "engine/async/promise.h"

namespace tidelark {

struct ZipUtils {
    static std::string zipStringToBytes(std::string_view inputString);
    static std::string unzipBytesToString(std::string_view inputBytes);
    static std::string encodeBytesToString(std::string_view inputBytes);
    static std::string decodeStringToBytes(std::string_view inputString);

    static Task<std::string> zipStringToBytesAsync(std::string inputString);
    static Task<std::string> unzipBytesToStringAsync(std::string inputBytes);
    static Task<std::string> encodeBytesToStringAsync(std::string inputBytes);
    static Task<std::string> decodeStringToBytesAsync(std::string inputString);
};

} // namespace tidelark
