/*
 * Moves whole files between disk and memory, lists and hashes them, and writes dependency rules
 * for make. Writing goes through replaceFile, which fills a hidden temporary file and renames it
 * over the target. filesBelow passes over dot files, so a temporary one left by a broken run does
 * not show up in a listing.
 */
#include "tools/common/disk.h"

#include <fmt/ranges.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace tidelark {
namespace fs = std::filesystem;

namespace {

std::string escapedForMake(const fs::path& path) {
    std::string escaped;
    for (const char letter : path.string()) {
        if (letter == ' ' || letter == '#') escaped += '\\';
        if (letter == '$') escaped += '$';
        escaped += letter;
    }
    return escaped;
}

} // namespace

std::string readWholeFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    std::string bytes(fs::file_size(path), '\0');
    file.read(bytes.data(), std::streamsize(bytes.size()));
    return bytes;
}

void replaceFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // In the target's own folder, so that the rename stays on one file system, and with the
    // thread's id, so that parallel writers do not share it.
    const fs::path partial = path.parent_path() / fmt::format(".partial-{}", gettid());
    std::ofstream file(partial, std::ios::binary);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    file.close();
    // close() flushes, so a full disk shows here, while the old file is still in place.
    if (!file) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    fs::rename(partial, path);
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.push_back(entry);
    std::ranges::sort(files);
    return files;
}

std::string contentHash(std::string_view bytes) {
    uint8_t digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digest);
    // 16 of the digest's 32 bytes, two digits each.
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(16), ""));
}

void writeStamp(const fs::path& stamp, std::span<const fs::path> folders) {
    std::string rule = escapedForMake(stamp) + ":";
    // A folder's time changes when a file is added to it or removed.
    for (const fs::path& folder : folders) {
        rule += " " + escapedForMake(folder);
        for (const auto& entry : fs::recursive_directory_iterator(folder)) rule += " " + escapedForMake(entry);
    }
    // Goes before the stamp: if the rule cannot be written, the stamp keeps its old time.
    replaceFile(stamp.string() + ".d", rule + "\n");
    replaceFile(stamp, "");
}

} // namespace tidelark
