// The query of a deep link, as a map.
#pragma once

#include "engine/object/containers.h"
#include "platform/net/url.h"

namespace tidelark {

struct UrlHelper {
    /// Values keep their percent-escapes. Those of a repeated key are joined with commas.
    static OrderedMap<std::string, std::string> decodeQueryParameters(const Url& uri);
};

} // namespace tidelark
