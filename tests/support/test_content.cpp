// Every test program can load what tests/content holds.
#include "engine/content/resources.h"
#include "platform/files.h"

namespace tidelark {
namespace {

const struct TestContent {
    TestContent() { addContentFolder(executableFolder().parent_path() / "test-content"); }
} testContent;

} // namespace
} // namespace tidelark
