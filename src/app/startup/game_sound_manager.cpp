/*
 * Passes the id of each user who logs in to the base sound manager, provided a valid event hub
 * exists when this component starts.
 */
#include "app/startup/game_sound_manager.h"

#include "core/events/event_hub.h"
#include "engine/describe/describe.h"
#include "services/player/user.h"
#include "services/player/user_events.h"

namespace tidelark {

DESCRIBE(GameSoundManager, SoundManager) {}

void GameSoundManager::onStart() {
    SoundManager::onStart();
    if (EventHub::instanceInvalid()) return;
    eventHub().subscribe<UserLoginEvent>(this, [this](const UserLoginEvent& event) { setUserId(event.user->id); });
}

} // namespace tidelark
