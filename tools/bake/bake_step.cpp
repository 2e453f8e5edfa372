/*
 * Keeps the list of registered steps and finds the one that takes a source file; files read
 * through a job are noted as extra inputs.
 */
#include "tools/bake/bake_step.h"

#include "tools/common/disk.h"

#include <algorithm>

namespace tidelark {
namespace {

// Created on first use, so steps in other files can register in whatever order globals are
// initialised.
std::vector<BakeStep::Definition>& steps() {
    static std::vector<BakeStep::Definition> all;
    return all;
}

} // namespace

std::string BakeJob::read(const std::string& name) {
    _extraInputs.push_back(name);
    return readWholeFile(_contentFolder / name);
}

Yaml BakeJob::readYaml(const std::string& name) {
    return Yaml::parse(read(name), (_contentFolder / name).string());
}

BakeStep::BakeStep(Definition definition) {
    steps().push_back(std::move(definition));
}

const BakeStep::Definition* BakeStep::takerOf(const SourceFile& source) {
    const std::string suffix = source.suffix();
    const auto found = std::ranges::find_if(steps(), [&](const Definition& step) {
        // The slash keeps a folder `fish` from matching `fishing/`. The first step registered
        // wins.
        return step.suffix == suffix && (step.folder.empty() || source.name.starts_with(step.folder + "/"));
    });
    return found == steps().end() ? nullptr : &*found;
}

} // namespace tidelark
