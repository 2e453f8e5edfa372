// Whole-file reading and writing, and the folders the programs work in. Failures throw IoError.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tidelark {

using Path = std::filesystem::path;

enum class FileAccess { Everyone, OwnerOnly };

std::string readFile(const Path& path);
/// Nothing when there is no such file.
std::optional<std::string> readFileIfExists(const Path& path);
/// Creates missing folders. A kill in the middle leaves the old file or the new one.
void writeFileAtomically(const Path& path, std::string_view bytes, FileAccess access = FileAccess::Everyone);
/// Creates the file and its folders when they are missing.
void appendToFile(const Path& path, std::string_view bytes);
/// False when there was nothing to remove or it could not be removed. Never throws.
bool removeFile(const Path& path);

/// `root / name` for a name that came from outside, or nothing unless it names something inside `root`.
std::optional<Path> safeJoin(const Path& root, std::string_view name);

/// The folder of the running program.
Path executableFolder();
/// The user's data folder for the game: $XDG_DATA_HOME/tidelark.
Path defaultDataFolder();

/// A new, empty folder, removed with everything in it at the end of the scope.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& path() const { return _path; }

private:
    Path _path;
};

} // namespace tidelark
