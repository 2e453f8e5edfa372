/*
 * Lists the content folder and works out resource paths from the files' names alone; only the read
 * methods open a file.
 */
#include "tools/common/source_file.h"

#include "tools/common/disk.h"

namespace tidelark {
namespace {

constexpr std::string_view resourcesFolder = "/resources/";

} // namespace

std::string SourceFile::resourcePath() const {
    // The added slash lets a resources folder at the very top match too.
    // "ui/resources/shop/icon.texts.yaml" becomes "shop/icon", and "ui/store.yaml", with no such
    // folder, becomes "store".
    const std::string path = "/" + name.substr(0, name.size() - suffix().size());
    const size_t folder = path.rfind(resourcesFolder);
    return path.substr(folder == std::string::npos ? path.rfind('/') + 1 : folder + resourcesFolder.size());
}

bool SourceFile::isInResourcesFolder() const {
    return ("/" + name).find(resourcesFolder) != std::string::npos;
}

std::string SourceFile::suffix() const {
    // Starts at the file name, so dots in folder names do not count; without a slash, npos + 1
    // wraps to 0.
    const size_t dot = name.find('.', name.rfind('/') + 1);
    return dot == std::string::npos ? "" : name.substr(dot);
}

std::string SourceFile::read() const {
    return readWholeFile(location);
}

Yaml SourceFile::readYaml() const {
    return Yaml::parse(read(), location.string());
}

std::vector<SourceFile> sourceFilesIn(const std::filesystem::path& contentFolder) {
    std::vector<SourceFile> sources;
    for (const auto& file : filesBelow(contentFolder))
        sources.push_back({file, file.lexically_relative(contentFolder).string()});
    return sources;
}

} // namespace tidelark
