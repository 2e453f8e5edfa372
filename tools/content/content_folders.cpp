/*
 * Pairs each source folder, fixed at compile time, with an output folder next to the one that
 * holds the executable.
 */
#include "tools/content/content_folders.h"

#include "platform/files.h"

namespace tidelark {

ContentFolders ContentFolders::ofGame() {
    return {PROJECT_FOLDER "/content", executableFolder().parent_path() / "content"};
}

ContentFolders ContentFolders::ofTests() {
    return {PROJECT_FOLDER "/tests/content", executableFolder().parent_path() / "test-content"};
}

} // namespace tidelark
