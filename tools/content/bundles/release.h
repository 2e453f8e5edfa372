// What the content host serves: the bundles, their manifest, and the file that names the released manifest.
#pragma once

#include <filesystem>

namespace tidelark {

/// Zips each folder of `output`/bundled into `output`/host/android. A new release is made only when a file changed.
void buildRelease(const std::filesystem::path& output);

} // namespace tidelark
