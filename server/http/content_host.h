// Serves the downloadable content: the released manifest id, manifests and bundles.
#pragma once

#include "platform/files.h"
#include "server/http/http_exchange.h"

namespace tidelark::server {

/// The file `name` inside `folder`, or the part of it that a "bytes=first-" or "bytes=first-last" range asks for.
HttpReply serveFile(const Path& folder, std::string_view name, const std::optional<std::string>& range);

} // namespace tidelark::server
