// Builds a Template from the JSON that the content build makes of its YAML.
#pragma once

#include "engine/async/promise.h"
#include "engine/json/json.h"
#include "engine/templates/template.h"

namespace tidelark {

Ref<Template> readTemplate(const Json& compiled);

/// Parses a template's file on a worker, unless it is loaded already, so that the frame that then loads it only builds
/// it: reading a large screen's file and building it took one frame to 13 ms. Where the workers run on the main thread
/// it settles a frame after the parse. Never rejects: a file that is missing or damaged fails where it is loaded.
Task<> parseTemplateAhead(std::string path);
/// Drops what parseTemplateAhead kept for a load that did not come, as when it was abandoned.
void forgetTemplateParsedAhead(std::string_view path);

} // namespace tidelark
