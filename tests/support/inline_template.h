// Templates written in the test itself. They can use the test's own components and all of the game's content.
#pragma once

#include "engine/templates/instantiate.h"

#include <map>

namespace tidelark {

/// `parts` are further files to `use`, by name. Throws InvalidArgument with every mistake, a line each.
Ref<Template> compileYaml(std::string_view yaml, const std::map<std::string, std::string>& parts = {});

inline Handle<Node> instantiateYaml(std::string_view yaml, const Handle<Node>& parent = {}) {
    return instantiate(compileYaml(yaml), parent);
}

} // namespace tidelark
