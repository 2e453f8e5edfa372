// What the session asks of its owner each time it opens a socket.
#pragma once

#include "engine/async/callback.h"

namespace tidelark {

class HttpHeaders;

using UrlSupplier = Callback<std::string()>;
/// Sets the headers of the upgrade request. When it throws, no socket is opened.
using RequestDecorator = Action<HttpHeaders&>;

} // namespace tidelark
