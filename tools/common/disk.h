// Whole files and their hashes, for the content build.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tidelark {

std::string readWholeFile(const std::filesystem::path& path);
/// Creates the folders on the way. A reader sees the old file or the new one, never a part.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);
/// Every file below `folder`, sorted, without hidden ones. Empty when there is no such folder.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder);

/// 32 hexadecimal digits.
std::string contentHash(std::string_view bytes);

/// Touches `stamp` and tells the build system, in `stamp`.d, to run again when anything in `folders` changes.
void writeStamp(const std::filesystem::path& stamp, std::span<const std::filesystem::path> folders);

} // namespace tidelark
