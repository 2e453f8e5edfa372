// The steps that generate nothing: copies, and YAML turned into JSON.
#include "tools/bake/bake_step.h"

namespace tidelark {
namespace {

// The contents of these files enter the cache key, so a change to the YAML parser bakes the files
// anew. The list must stay above `steps`, whose initialisers copy it: objects in one file are
// initialised from top to bottom.
const std::vector<std::string> code = {"tools/bake/files", "tools/common/yaml.cpp", "tools/common/yaml_parser.cpp"};

void copy(BakeJob& job) {
    job.addResource(job.resourcePath() + job.source().suffix(), job.text());
}

void copyInstalledFiles(BakeJob& job) {
    for (const Yaml& file : job.yaml()) job.addResource(file.key, job.read(file.text()));
}

void convertResource(BakeJob& job) {
    job.addResource(job.resourcePath() + ".json", job.yaml().toJson());
}

// The leading folder is dropped because `Baker::install` puts "data/" in front again:
// "data/items/swords.yaml" is added as "items/swords.json" and lands in "data/items/swords.json".
void convertServerTable(BakeJob& job) {
    const auto table = std::filesystem::path(job.source().name).lexically_relative("data").replace_extension(".json");
    job.add({BakeOutput::Area::ServerData, table.string(), job.yaml().toJson()});
}

const BakeStep steps[] = {
    BakeStep({.suffix = ".glsl", .code = code, .run = copy}),
    BakeStep({.suffix = ".shader", .code = code, .run = copy}),
    BakeStep({.suffix = ".txt", .code = code, .run = copy}),
    BakeStep({.suffix = ".json", .code = code, .run = copy}),
    BakeStep({.suffix = ".files.yaml", .code = code, .run = copyInstalledFiles}),
    BakeStep({.suffix = ".json.yaml", .code = code, .run = convertResource}),
    BakeStep({.suffix = ".yaml", .folder = "data", .code = code, .run = convertServerTable}),
};

} // namespace
} // namespace tidelark
