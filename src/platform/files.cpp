/*
 * Reads, replaces and appends to files with POSIX calls, and works out the folders the program
 * uses. Descriptors are owned by a small class that closes them when it goes out of scope and
 * turns failures into `IoError`. A replacement is written to a draft and then renamed over the
 * target, so a reader finds either the old content or the new, whole.
 */
#include "platform/files.h"

#include "platform/errors.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace tidelark {
namespace {

// Takes the reason from `errno`, so nothing that could change it may run between the failed call
// and this one.
[[noreturn]] void fail(std::string_view action, const Path& path) {
    const auto reason = std::generic_category().message(errno);
    // The game knows a lack of space by these first words.
    const auto cause = errno == ENOSPC || errno == EDQUOT ? "Disk full. " : "";
    throw IoError(fmt::format("{}Cannot {} {}: {}", cause, action, path.string(), reason));
}

class OpenFile {
public:
    OpenFile(int descriptor, Path path) : _descriptor(descriptor), _path(std::move(path)) {
        // Throwing here means that the destructor never runs on a descriptor that was not opened.
        if (descriptor < 0) fail("open", _path);
    }
    ~OpenFile() { ::close(_descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string readAll() {
        std::string bytes;
        // The size is only a hint: reading goes on until `read` returns 0, so a file that grows or
        // reports no size still comes whole.
        if (struct stat status; ::fstat(_descriptor, &status) == 0) bytes.reserve(status.st_size);
        char block[64 * 1024];
        while (const auto count = ::read(_descriptor, block, sizeof block)) {
            // A read interrupted by a signal is simply tried again.
            if (count > 0) bytes.append(block, count);
            else if (errno != EINTR) fail("read", _path);
        }
        return bytes;
    }

    void writeAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const auto count = ::write(_descriptor, bytes.data(), bytes.size());
            // `write` may take only part of the bytes; the rest go round again.
            if (count >= 0) bytes.remove_prefix(count);
            else if (errno != EINTR) fail("write", _path);
        }
    }

    void setMode(mode_t mode) {
        if (::fchmod(_descriptor, mode) != 0) fail("set the mode of", _path);
    }

    void flushToDisk() {
        if (::fdatasync(_descriptor) != 0) fail("write", _path);
    }

private:
    int _descriptor;
    Path _path;
};

void createParentFolders(const Path& path) {
    // A failure shows, with its reason, when the file is opened.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
}

} // namespace

std::string readFile(const Path& path) {
    return OpenFile(::open(path.c_str(), O_RDONLY | O_CLOEXEC), path).readAll();
}

std::optional<std::string> readFileIfExists(const Path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // `ENOTDIR` means that a folder in the path is really a file, so nothing can exist there.
    // Other failures, such as a lack of permission, go on to throw.
    if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    return OpenFile(descriptor, path).readAll();
}

void writeFileAtomically(const Path& path, std::string_view bytes, FileAccess access) {
    createParentFolders(path);
    // The draft sits in the target's own folder, because `rename` cannot cross file systems.
    // `mkostemp` replaces the six X's in place.
    std::string draftPath = path.string() + ".XXXXXX";
    OpenFile draft(::mkostemp(draftPath.data(), O_CLOEXEC), path);
    try {
        // `mkostemp` makes the file private to its owner, so wider access has to be set
        // explicitly.
        draft.setMode(access == FileAccess::OwnerOnly ? 0600 : 0644);
        draft.writeAll(bytes);
        // The bytes must reach the disk before the rename, or a crash could leave the new name on
        // an incomplete file.
        draft.flushToDisk();
        if (::rename(draftPath.c_str(), path.c_str()) != 0) fail("replace", path);
    } catch (const IoError&) {
        removeFile(draftPath);
        throw;
    }
}

void appendToFile(const Path& path, std::string_view bytes) {
    createParentFolders(path);
    OpenFile(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644), path).writeAll(bytes);
}

bool removeFile(const Path& path) {
    return ::unlink(path.c_str()) == 0;
}

std::optional<Path> safeJoin(const Path& root, std::string_view name) {
    // The system calls would stop at a null character and so use a different name from the one
    // given.
    if (name.find('\0') != name.npos) return std::nullopt;
    // Normalising first brings any climb out of the root to the front: "a/../b" becomes "b" and
    // passes, while "a/../../b" becomes "../b" and is refused.
    const Path relative = Path(name).lexically_normal();
    if (relative.empty() || relative.has_root_path() || relative == "." || *relative.begin() == "..")
        return std::nullopt;
    return root / relative;
}

Path executableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Path defaultDataFolder() {
    // A variable that is set but empty counts as not set.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return Path(data) / "tidelark";
    if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".local/share/tidelark";
    throw IoError("Neither XDG_DATA_HOME nor HOME is set: name a folder with --data-dir");
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tidelark-XXXXXX";
    // Fills in the X's of `pattern`, which is the folder's real name only after this call.
    if (!::mkdtemp(pattern.data())) fail("create", pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace tidelark
