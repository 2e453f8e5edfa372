// A sideband is the change to the player's state that comes with a response or a topic message. Each is published as
// both of these events; a service subscribes to one and applies its part.
#pragma once

#include "core/events/event_hub.h"
#include "engine/json/serializer.h"

namespace tidelark {

/// The game's record of a sideband. It is defined with the player's state, and registered there:
///
///     const SidebandRegistration<SidebandData> registration;
struct SidebandData;

/// The same record, for services that ask it for one narrow interface with `as<>`.
class ISidebandData {
public:
    virtual ~ISidebandData() = default;
};

/// A subscriber that throws must not keep the delta from the others.
struct SidebandEvent : EventHubEvent {
    static constexpr bool isolatesSubscribers = true;
};

struct SidebandDataUpdatedEvent : SidebandEvent {
    explicit SidebandDataUpdatedEvent(Ref<SidebandData> sideband) : sideband(std::move(sideband)) {}

    Ref<SidebandData> sideband;
};

struct ISidebandDataUpdatedEvent : SidebandEvent {
    explicit ISidebandDataUpdatedEvent(Ref<ISidebandData> sidebandData) : sidebandData(std::move(sidebandData)) {}

    Ref<ISidebandData> sidebandData;
};

struct ParsedSideband {
    Ref<SidebandData> sideband;
    Ref<ISidebandData> sidebandData;

    static inline ParsedSideband (*parse)(std::string_view text) = nullptr;
};

template <class Record>
struct SidebandRegistration {
    SidebandRegistration() {
        ParsedSideband::parse = [](std::string_view text) {
            const auto record = fromJsonText<Ref<Record>>(text);
            return ParsedSideband{record, record};
        };
    }
};

} // namespace tidelark
