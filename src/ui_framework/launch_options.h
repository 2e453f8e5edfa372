// What the game and the journey driver are both started with.
#pragma once

#include "engine/math/vector.h"
#include "platform/launch_settings.h"

namespace tidelark {

inline constexpr std::string_view bootSceneName = "BootScene";

struct LaunchOptions {
    LaunchSettings settings;
    std::optional<Vector2Int> size;
};

/// "540x1170". Throws InvalidArgument for anything that is not a usable size.
Vector2Int parseScreenSize(std::string_view text);

} // namespace tidelark
