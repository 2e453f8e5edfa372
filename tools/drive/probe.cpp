/*
 * Keeps a registry of named functions that each probe joins on construction, and calls them afresh
 * on every read.
 */
#include "tools/drive/probe.h"

#include "platform/errors.h"

#include <algorithm>

namespace tidelark {
namespace {

std::map<std::string, Probe::Function>& allProbes() {
    // Built on first use, because probes at namespace scope in other files may register before
    // this file's own globals are initialised.
    static std::map<std::string, Probe::Function> probes;
    return probes;
}

} // namespace

Probe::Probe(std::string name, Function function) {
    allProbes()[std::move(name)] = function;
}

Probe::Values Probe::read(const std::string& name) {
    const auto found = allProbes().find(name);
    try {
        return found == allProbes().end() ? Values() : found->second();
    } catch (const NullReference&) {
        return {};
    }
}

bool Probe::shows(const std::string& name, const std::string& value) {
    return std::ranges::count(read(name), value) > 0;
}

std::map<std::string, Probe::Values> Probe::readAll() {
    // These three are listed, if empty, even where no such probe is registered.
    std::map<std::string, Values> all{{"screens", {}}, {"state", {}}, {"locks", {}}};
    for (const auto& [name, function] : allProbes()) all[name] = read(name);
    return all;
}

} // namespace tidelark
