#include "server/shared/scheduler.h"

#include "platform/log.h"
#include "server/game/player.h"
#include "server/storage/database.h"
#include "server/support/refusal.h"
#include "server/world.h"

#include <algorithm>
#include <map>

namespace tidelark::server {
namespace {

constexpr const char* SET_UP[] = {
    ("CREATE TABLE IF NOT EXISTS tasks (id INTEGER PRIMARY KEY AUTOINCREMENT, due INTEGER NOT NULL, "
     "kind TEXT NOT NULL, subject TEXT NOT NULL, data TEXT NOT NULL)"),
    "CREATE INDEX IF NOT EXISTS tasks_by_time ON tasks (due, id)",
    "CREATE INDEX IF NOT EXISTS tasks_by_subject ON tasks (subject, kind)",
};

/// A clock moved a week ahead must not hang the server on a task that schedules itself again at once.
constexpr int MAX_TASKS_AT_ONCE = 100'000;

std::map<std::string_view, const Task*>& tasks() {
    static std::map<std::string_view, const Task*> registered;
    return registered;
}

ScheduledTask taskOf(const Database::Row& row) {
    return {.id = std::stoll(row[0]),
            .due = TimePoint(Ticks(std::stoll(row[1]))),
            .kind = row[2],
            .subject = row[3],
            .data = Json::parse(row[4])};
}

} // namespace

Task::Task(std::string_view kind, Handler handler) : handler(handler) {
    if (!tasks().emplace(kind, this).second) throw InvalidOperation(std::string(kind) + " is defined twice");
}

const Task* Task::find(std::string_view kind) {
    const auto found = tasks().find(kind);
    return found == tasks().end() ? nullptr : found->second;
}

Scheduler::Scheduler(Database& database) : _database(database) {
    for (const char* statement : SET_UP) _database.run(statement);
    _database.whenRolledBack([earliest = _earliest] { earliest->reset(); });
}

std::int64_t Scheduler::schedule(TimePoint due, std::string_view kind, std::string_view subject, const Json& data) {
    if (!Task::find(kind)) throw InvalidOperation(fmt::format("No task {}", kind));
    _database.run("INSERT INTO tasks (due, kind, subject, data) VALUES (?, ?, ?, ?)",
                  {std::int64_t(due.time_since_epoch().count()), kind, subject, data.dump()});
    if (auto& earliest = *_earliest) earliest = std::min(*earliest, due);
    return _database.lastRowId();
}

void Scheduler::cancel(std::int64_t id) {
    _database.run("DELETE FROM tasks WHERE id = ?", {id});
}

void Scheduler::cancel(std::string_view kind, std::string_view subject) {
    _database.run("DELETE FROM tasks WHERE subject = ? AND kind = ?", {subject, kind});
}

void Scheduler::cancelAllFor(std::string_view subject) {
    _database.run("DELETE FROM tasks WHERE subject = ?", {subject});
}

std::vector<ScheduledTask> Scheduler::pending(std::string_view subject) const {
    std::vector<ScheduledTask> found;
    for (const auto& row :
         _database.rows("SELECT id, due, kind, subject, data FROM tasks WHERE subject = ? ORDER BY due, id", {subject}))
        found.push_back(taskOf(row));
    return found;
}

std::optional<ScheduledTask> Scheduler::takeDue(TimePoint now) {
    const auto rows = _database.rows("SELECT id, due, kind, subject, data FROM tasks WHERE due <= ? ORDER BY due, id "
                                     "LIMIT 1",
                                     {std::int64_t(now.time_since_epoch().count())});
    if (rows.empty()) return std::nullopt;
    auto task = taskOf(rows[0]);
    cancel(task.id);
    return task;
}

bool Scheduler::anyDue(TimePoint now) const {
    auto& earliest = *_earliest;
    // Taking or cancelling a task only makes the earliest later, so the one kept is checked only once it is due.
    if (!earliest || *earliest <= now) {
        const auto due = _database.run("SELECT MIN(due) FROM tasks");
        earliest = due && !due->empty() ? TimePoint(Ticks(std::stoll(*due))) : TimePoint::max();
    }
    return *earliest <= now;
}

int runDueTasks(World& world) {
    int count = 0;
    try {
        // Asked between every two messages, so the usual answer must cost no transaction.
        if (!world.scheduler.anyDue(world.now())) return 0;
        for (; count < MAX_TASKS_AT_ONCE; ++count) {
            Effects effects(world);
            try {
                auto transaction = world.accounts.transaction();
                const auto task = world.scheduler.takeDue(world.now());
                // Committed though it wrote nothing: undoing it would drop every player and board kept in memory.
                if (!task) {
                    transaction.commit();
                    break;
                }
                if (const auto* kind = Task::find(task->kind)) {
                    TaskCall call{.world = world, .task = *task, .effects = effects};
                    kind->handler(call);
                    effects.save();
                } else {
                    logWarning("Server: dropped a task of the unknown kind {:?}", task->kind);
                }
                transaction.commit();
            } catch (const std::exception& error) {
                // Undone with its transaction; the task must go, or it would fail again at every look.
                logWarning("Server: a scheduled task failed: {}", error.what());
                auto transaction = world.accounts.transaction();
                world.scheduler.takeDue(world.now());
                transaction.commit();
                continue;
            }
            effects.deliver();
        }
    } catch (const std::exception& error) {
        // The database itself fails: what is due waits for the next look, and the message at hand goes on.
        logError("Server: cannot run the scheduled tasks: {}", error.what());
    }
    return count;
}

} // namespace tidelark::server
