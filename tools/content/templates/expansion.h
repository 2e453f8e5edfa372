// The first step for a template file: `params`, `$name`, `if`, `unless` and `each` are worked out, leaving plain YAML.
#pragma once

#include "tools/common/yaml.h"

namespace tidelark {

/// Every value that `definition` itself holds comes back with `origin` as its file, while the values of `arguments`
/// keep theirs. That is how a name is later looked up among the nodes of the file in which it was written.
Yaml expand(const Yaml& definition, const Yaml& arguments, const Yaml& kitValues,
            const std::shared_ptr<const std::string>& origin);

} // namespace tidelark
