/*
 * Turns text into compressed bytes and bytes into base64, and back, either at once or as a task.
 * To undo a zip followed by an encode, decode first and unzip second. The Async forms share
 * convertOnWorker, which runs the matching plain function and gives failures one common shape.
 */
#include "core/codec/zip_utils.h"

#include "core/tasks/task_manager.h"
#include "platform/codec/base64.h"
#include "platform/codec/compression.h"

namespace tidelark {
namespace {

// The text of `failure` is kept as a bare pointer until the task ends, so it must outlive the
// task, as a string literal does.
Task<std::string> convertOnWorker(std::string (*convert)(std::string_view), std::string input, const char* failure) {
    // The closure owns `input`, so the view given to `convert` stays valid however soon the caller
    // returns.
    return TaskManager::instance()
        ->submitTask([convert, input = std::move(input)] { return convert(input); })
        .catch_(noOwner, [failure](const Error& error) {
            // CrashManager::logNonFatalHandledException sends no report for this type.
            return Promise<std::string>::rejected(NonFatalException(failure + error.toString()));
        });
}

} // namespace

std::string ZipUtils::zipStringToBytes(std::string_view inputString) {
    return compress(inputString);
}
std::string ZipUtils::unzipBytesToString(std::string_view inputBytes) {
    return decompress(inputBytes);
}
std::string ZipUtils::encodeBytesToString(std::string_view inputBytes) {
    return encodeBase64(inputBytes);
}
std::string ZipUtils::decodeStringToBytes(std::string_view inputString) {
    return decodeBase64(inputString);
}

Task<std::string> ZipUtils::zipStringToBytesAsync(std::string inputString) {
    return convertOnWorker(zipStringToBytes, std::move(inputString), "Failed to zip inputString: ");
}

Task<std::string> ZipUtils::unzipBytesToStringAsync(std::string inputBytes) {
    return convertOnWorker(unzipBytesToString, std::move(inputBytes), "Failed to unzip inputBytes: ");
}

Task<std::string> ZipUtils::encodeBytesToStringAsync(std::string inputBytes) {
    return convertOnWorker(encodeBytesToString, std::move(inputBytes), "Failed to encode inputBytes: ");
}

Task<std::string> ZipUtils::decodeStringToBytesAsync(std::string inputString) {
    return convertOnWorker(decodeStringToBytes, std::move(inputString), "Failed to decode inputString: ");
}

} // namespace tidelark
