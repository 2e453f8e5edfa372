/*
 * Decodes the schedule messages of the tournament topic and passes their list on through a signal.
 */
#include "services/progression/tournaments/tournament_topic.h"

#include "engine/describe/describe.h"
#include "services/progression/tournaments/tournament_info.h"

namespace tidelark {

DESCRIBE(TournamentScheduleUpdatedMessage, ApplicationMessage) {
    FIELD(scheduledTournaments);
}

static const TopicRegistration<TournamentTopic> registration;

// The result tells the caller whether the message was a schedule update; one of another type fires
// nothing and gives false.
bool TournamentTopic::handleApplicationMessage(const Ref<ApplicationMessage>& message) {
    const auto update = as<TournamentScheduleUpdatedMessage>(message);
    if (update) onScheduledTournamentsUpdated(update->scheduledTournaments);
    return bool(update);
}

} // namespace tidelark
