// Seasons, adventures and missions come in two halves: definitions on a topic, and the player's record in sidebands.
// Either can be first. A record is put on the player, and announced, only once it is linked to its definitions.
#pragma once

#include "engine/object/containers.h"
#include "services/progression/progression_service.h"

#include <utility>

namespace tidelark {

template <class Record, class UpdatedEvent>
class LinkedRecordService : public ProgressionService {
protected:
    /// `place` is where the player keeps the record.
    explicit LinkedRecordService(Ref<Record> User::* place) : _place(place) {
        _channel = eventHub().registerPublisher<UpdatedEvent>(this, &LinkedRecordService::generateInitialStateEvents);
    }

    template <class Config>
    static Ref<Config> findConfig(const std::vector<Ref<Config>>& configs, const std::string& id) {
        return firstOrDefault(configs, [&](const auto& config) { return config->id == id; });
    }

    /// False when a definition is missing.
    virtual bool applyReferences(Record& record) const = 0;
    virtual UpdatedEvent makeUpdatedEvent(const Ref<Record>& record) const = 0;

    /// A record that cannot be linked waits for the next definitions, unless a newer one comes first.
    void receiveRecord(const Ref<Record>& record) {
        if (record) _queued = tryApply(record) ? nullptr : record;
    }

    void handleNewDefinitions() {
        if (!user()) return;
        const auto queued = std::exchange(_queued, nullptr);
        if (const auto record = queued ? queued : userRecord()) tryApply(record);
    }

private:
    Ref<Record>& userRecord() const { return user().get()->*_place; }

    bool tryApply(const Ref<Record>& record) {
        if (!applyReferences(*record)) return false;
        userRecord() = record;
        _lastEvent = makeUpdatedEvent(record);
        _channel.publishEvent(*_lastEvent).done();
        return true;
    }

    std::vector<UpdatedEvent> generateInitialStateEvents() const {
        if (!user() || !_lastEvent) return {};
        return {*_lastEvent};
    }

    Ref<Record> User::* _place;
    Ref<Record> _queued;
    std::optional<UpdatedEvent> _lastEvent;
    EventHubChannel<UpdatedEvent> _channel;
};

} // namespace tidelark
