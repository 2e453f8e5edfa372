// Published by the transition overlay when the view has passed through the surface.
#pragma once

#include "core/events/event_hub_event.h"

namespace tidelark {

struct UnderwaterTransitionDoneEvent : EventHubEvent {};

} // namespace tidelark
