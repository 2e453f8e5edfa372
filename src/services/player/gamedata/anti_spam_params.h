// One limit on how fast a player may chat.
#pragma once

namespace tidelark {

struct AntiSpamParams {
    int maxAllowed = 0;
    int durationInSecs = 0;
};

} // namespace tidelark
