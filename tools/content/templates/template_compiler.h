// From the YAML of a template or a data asset to the JSON that the game loads. Mistakes go to the context's problems.
#pragma once

#include "tools/content/templates/value_compiler.h"

namespace tidelark {

/// `name` is given to the root, unless the document names it.
Json compileTemplate(const Yaml& document, std::string name, CompileContext context);
Json compileDataAsset(const Yaml& document, const CompileContext& context);

} // namespace tidelark
