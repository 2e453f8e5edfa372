// Work at a time on the server's clock that no command starts: a match phase that ends, a round that closes, a
// bot's next cast, a reset at midnight. Tasks are kept in SQLite beside the players, so a restart keeps them.
//
//     void endPhase(TaskCall& task) {
//         auto match = task.world.shared.load("match", task.subject);
//         if (match.isNull() || Match(match).isComplete()) return;   // Something already ended: nothing to do.
//         ...; task.pushTo(playerId, message);
//     }
//     const Task phaseEnds{"match.phaseEnds", endPhase};
//     call.world.scheduler.schedule(call.player.now + std::chrono::seconds(20), "match.phaseEnds", matchId);
//
// Each task runs as a transaction of its own, like a command without a caller, in order of time and then of
// scheduling, so a seed replays them exactly on the manual clock. One that throws is logged and dropped.
#pragma once

#include "server/commands/effects.h"
#include "server/support/time.h"

#include <memory>
#include <optional>

namespace tidelark::server {

class Database;
struct World;

struct ScheduledTask {
    std::int64_t id = 0;
    TimePoint due;
    std::string kind;
    /// What it concerns, such as a match's id or a player's; the handler decides how to read it.
    std::string subject;
    Json data;
};

struct TaskCall {
    World& world;
    const ScheduledTask& task;
    const std::string& subject = task.subject;
    const Json& data = task.data;
    /// Any players it changes, and its messages for them.
    Effects& effects;

    Player& playerById(std::string_view userId) { return effects.player(userId); }
    void pushTo(std::string_view userId, Json message) { effects.push(userId, std::move(message)); }
};

/// A kind of task, registered beside the rules that it runs, as a Command is.
class Task {
public:
    using Handler = void (*)(TaskCall&);

    Task(std::string_view kind, Handler handler);
    static const Task* find(std::string_view kind);

    const Handler handler;
};

class Scheduler {
public:
    explicit Scheduler(Database& database);

    /// Returns the task's id. The kind must be registered.
    std::int64_t schedule(TimePoint due, std::string_view kind, std::string_view subject = {}, const Json& data = {});
    void cancel(std::int64_t id);
    /// Cancels every task of that kind for that subject.
    void cancel(std::string_view kind, std::string_view subject);
    /// Every task for the subject, of any kind.
    void cancelAllFor(std::string_view subject);

    std::vector<ScheduledTask> pending(std::string_view subject) const;
    bool anyDue(TimePoint now) const;
    /// The earliest task that is due at `now`, if any, and takes it off the list.
    std::optional<ScheduledTask> takeDue(TimePoint now);

private:
    Database& _database;
    /// No task is due before this; unknown when empty. Asked between every two messages, so the usual answer is
    /// kept rather than queried. Shared with the database's undo, which brings back tasks that were taken.
    std::shared_ptr<std::optional<TimePoint>> _earliest = std::make_shared<std::optional<TimePoint>>();
};

/// Runs every task that has fallen due by the world's clock, and what they schedule for no later than that.
/// Returns how many ran.
int runDueTasks(World& world);

} // namespace tidelark::server
