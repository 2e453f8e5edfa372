// Compiles what is written for an event: "Title.show", "Tabs.select(2)", {after: 0.4, call: root.close}, or a list.
#pragma once

#include "tools/content/templates/value_compiler.h"

namespace tidelark {

/// `argument` is the type of the event's argument, or null.
Json compileWires(const Yaml& written, const Type* argument, const CompileContext& context);

} // namespace tidelark
