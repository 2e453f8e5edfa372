// A disk that fills up. The link sends this program's calls of write() here, so the game meets the system's own error.
#include "tools/drive/step.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace tidelark {
namespace {

std::atomic<bool> diskIsFull = false;
/// Set once, before the disk first fills: workers write too.
std::string gameFolder;

/// The server keeps its players inside the same folder, but stands for another machine.
bool isGameFile(int descriptor) {
    std::error_code noFile;
    const std::string file = std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", descriptor), noFile);
    return file.starts_with(gameFolder) && !file.starts_with(gameFolder + "server/");
}

void fillDisk(Journey& journey, const Arguments& arguments) {
    if (gameFolder.empty())
        gameFolder = std::filesystem::weakly_canonical(journey.options.launch.settings.dataFolder) / "";
    diskIsFull = arguments.flag(0);
}
const Step full("disk full ON/OFF", "Leaves no room for the game's files.", fillDisk);

} // namespace
} // namespace tidelark

// The linker's --wrap=write gives these two their names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" ssize_t __real_write(int descriptor, const void* bytes, size_t count);

extern "C" ssize_t __wrap_write(int descriptor, const void* bytes, size_t count) {
    if (!tidelark::diskIsFull || !tidelark::isGameFile(descriptor)) return __real_write(descriptor, bytes, count);
    errno = ENOSPC;
    return -1;
}
// NOLINTEND(bugprone-reserved-identifier)
