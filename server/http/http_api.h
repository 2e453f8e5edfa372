// Everything the server answers over plain HTTP: conf.json, the calls under /api/, content and pictures.
#pragma once

#include "server/http/http_exchange.h"

namespace tidelark::server {

struct World;

HttpReply answerHttp(World& world, const HttpCall& call);

} // namespace tidelark::server
