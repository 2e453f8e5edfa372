// A file of the content folder, and the rule that gives it its resource path.
#pragma once

#include "tools/common/yaml.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tidelark {

struct SourceFile {
    std::filesystem::path location;
    /// The path below the content folder: "screens/store/ui_store.yaml".
    std::string name;

    /// What the game asks for: the path below the nearest `resources` folder, else the bare name; no extension.
    std::string resourcePath() const;
    bool isInResourcesFolder() const;
    /// From the first dot of the file name on: ".texts.yaml".
    std::string suffix() const;

    std::string read() const;
    Yaml readYaml() const;
};

std::vector<SourceFile> sourceFilesIn(const std::filesystem::path& contentFolder);

} // namespace tidelark
