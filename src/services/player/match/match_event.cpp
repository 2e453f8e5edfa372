/*
 * Describes the match event types for serialization, with subtypes told apart by "type", and
 * renders a batch as log text.
 */
#include "services/player/match/match_event.h"

#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE_ENUM(FinalMatchStatus, COMPLETE, TIME_EXPIRED, USER_CANCELLED);

DESCRIBE(MatchEvent) {
    POLYMORPHIC("type");
    FIELDS(matchId, timestamp);
}

DESCRIBE(UserMatchActionEvent, MatchEvent) {
    FIELD(action);
}

DESCRIBE(UserConnectionStatusEvent, MatchEvent) {
    FIELDS(userId, connected, reconnectExpireTime);
}

std::string debugListingOf(const MatchEvents& events) {
    std::string listing;
    for (const auto& event : events) {
        const auto echo = as<UserMatchActionEvent>(event);
        // An echo is listed under the class of the action it carries; an echo without one falls
        // back to its own class name.
        const auto kind = echo && echo->action ? echo->action->className() : event->className();
        // The hash is cut to its low 32 bits to fit eight hex digits, so two events can share a
        // number.
        listing += fmt::format("{} :: {:08X}\n", kind, std::uint32_t(std::hash<Ref<MatchEvent>>()(event)));
    }
    return listing;
}

} // namespace tidelark
