// Builds a Template from the JSON that the content build makes of its YAML.
#pragma once

#include "engine/json/json.h"
#include "engine/templates/template.h"

namespace tidelark {

Ref<Template> readTemplate(const Json& compiled);

} // namespace tidelark
