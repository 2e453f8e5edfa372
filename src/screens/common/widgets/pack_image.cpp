/*
 * Puts the default picture on an image, then loads the wanted one over it if its path passes the
 * check.
 */
#include "screens/common/widgets/pack_image.h"

#include "ui_toolkit/images/web_image.h"

#include <filesystem>

namespace tidelark {

bool staysInResources(std::string_view path) {
    if (path.empty() || path.starts_with('/') || path.find_first_of("\\:") != path.npos) return false;
    // Whole parts are compared: "a/../b" is refused, "a..b/c" passes.
    return std::ranges::none_of(std::filesystem::path(path), [](const auto& part) { return part == ".."; });
}

void loadPackImage(WebImage& image, std::string path, const CancellationToken& token) {
    image.setToDefaultImage();
    if (staysInResources(path)) image.setResourceImageDefaultOnFail(std::move(path), token).done();
}

} // namespace tidelark
