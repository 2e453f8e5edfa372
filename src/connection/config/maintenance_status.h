// Planned and running maintenance of the game server, and what it means for this player.
#pragma once

#include "core/events/event_bus.h"

namespace tidelark {

enum class MaintenanceState {
    SCHEDULED,
    /// Stops the player, once a running duel has ended.
    LIMITED,
    /// Waits for no duel, but stops the player only when the window also mismatches.
    STRICT,
};

struct MaintenanceStatus {
    MaintenanceState state = MaintenanceState::SCHEDULED;
};

struct MaintenanceStatusUpdatedEvent : Quillon::EventBase {
    MaintenanceStatusUpdatedEvent(Ref<MaintenanceStatus> maintenanceStatus, bool windowMismatch, bool userExempt)
        : maintenanceStatus(std::move(maintenanceStatus)), windowMismatch(windowMismatch), userExempt(userExempt) {}

    /// May be empty.
    Ref<MaintenanceStatus> maintenanceStatus;
    /// The maintenance window that the client logged in under is no longer the server's.
    bool windowMismatch;
    bool userExempt;
};

} // namespace tidelark
