// How a generator plugs into the content build: it registers a step for a file suffix.
//
//     const BakeStep fishStep({.suffix = ".fish.yaml", .code = {"tools/bake/models"}, .run = [](BakeJob& job) {
//         job.addResource(job.resourcePath() + ".glb", buildFish(job.yaml()));
//     }});
//
// Steps run in parallel, and only when the source, a file read through the job, or the step's code has changed.
#pragma once

#include "tools/common/source_file.h"

#include <functional>
#include <span>

namespace tidelark {

struct BakeOutput {
    enum class Area : char { Resource = 'r', ServerData = 'd', Hosted = 'h', Atlas = 'a' };

    Area area;
    std::string file;
    std::string bytes;
};

/// One source file on its way through a step.
class BakeJob {
public:
    BakeJob(SourceFile source, std::filesystem::path contentFolder)
        : _source(std::move(source)), _contentFolder(std::move(contentFolder)) {}

    const SourceFile& source() const { return _source; }
    std::string resourcePath() const { return _source.resourcePath(); }
    std::string text() const { return _source.read(); }
    Yaml yaml() const { return _source.readYaml(); }

    /// Another input, by its path below the content folder or an absolute one.
    std::string read(const std::string& name);
    Yaml readYaml(const std::string& name);

    /// `file` is a resource path with its extension: "location_2/Fish/chub.glb".
    void addResource(std::string file, std::string bytes) {
        add({BakeOutput::Area::Resource, std::move(file), std::move(bytes)});
    }
    void addResource(std::string file, std::span<const uint8_t> bytes) {
        addResource(std::move(file), std::string(bytes.begin(), bytes.end()));
    }
    void add(BakeOutput output) { _outputs.push_back(std::move(output)); }

    const std::vector<std::string>& extraInputs() const { return _extraInputs; }
    const std::vector<BakeOutput>& outputs() const { return _outputs; }

private:
    SourceFile _source;
    std::filesystem::path _contentFolder;
    std::vector<std::string> _extraInputs;
    std::vector<BakeOutput> _outputs;
};

/// Defining one at namespace scope registers it.
class BakeStep {
public:
    struct Definition {
        /// Everything from the first dot of the file name on.
        std::string suffix;
        /// When set, only files below this folder of the content are taken.
        std::string folder;
        /// The files and folders of the project that hold the generator.
        std::vector<std::string> code;
        std::function<void(BakeJob&)> run;
    };

    explicit BakeStep(Definition definition);

    static const Definition* takerOf(const SourceFile& source);
};

} // namespace tidelark
