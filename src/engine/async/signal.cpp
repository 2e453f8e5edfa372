/*
 * Calls a signal's listeners in the order they were added, without copying their list. A removal
 * only stamps the listener from a per-thread counter; a raise compares the stamp with the count at
 * its own start, and sweep takes removed listeners out once no raise of that signal is running.
 * The list is reference counted apart from the signal, so it outlives one destroyed during its own
 * raise.
 */
#include "engine/async/signal.h"

#include "engine/async/error_reporting.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace tidelark {
namespace {

// Orders removals against raises, which gives a raise its snapshot without copying the list.
thread_local uint64_t removalCount = 0;

} // namespace

struct Connection::Listener {
    CallbackBase callback;
    bool once = false;
    uint64_t removedAt = 0;

    bool connected() const { return removedAt == 0 && callback.callable(); }
    void remove() {
        // Stamps start at 1, as 0 means not removed. The first one is kept, because a later stamp
        // could make a raise that began after the removal call the listener.
        if (removedAt == 0) removedAt = ++removalCount;
    }
};

struct SignalBase::Listeners {
    std::vector<Ref<Connection::Listener>> list;
    int raiseDepth = 0;

    void sweep() {
        // A running raise walks the list by index, which erasing would shift.
        if (raiseDepth > 0) return;
        // Freed after the list is whole again: a listener's captures may disconnect others as they go.
        std::vector<Ref<Connection::Listener>> removed;
        for (auto& listener : list)
            if (!listener->connected()) removed.push_back(std::move(listener));
        std::erase(list, nullptr);
    }
};

bool Connection::connected() const {
    return _listener && _listener->connected();
}

void Connection::disconnect() {
    // Only stamps the listener; it is freed when the signal next sweeps.
    if (_listener) _listener->remove();
}

ScopedConnection& ScopedConnection::operator=(ScopedConnection&& other) noexcept {
    _connection.disconnect();
    _connection = std::move(other._connection);
    return *this;
}

Connection SignalBase::add(const CallbackBase& callback, Repeat repeat) {
    if (!_listeners) _listeners = makeRef<Listeners>();
    _listeners->sweep();
    return Connection(_listeners->list.emplace_back(makeRef<Connection::Listener>(callback, repeat == Repeat::Once)));
}

void SignalBase::remove(const CallbackBase& callback) {
    if (!_listeners) return;
    const auto& list = _listeners->list;
    // Searched from the end, so that a callback connected twice loses its newer connection first.
    const auto latest = std::find_if(list.rbegin(), list.rend(), [&](const auto& listener) {
        return listener->connected() && listener->callback == callback;
    });
    if (latest != list.rend()) (*latest)->remove();
    _listeners->sweep();
}

void SignalBase::disconnect(const Owner& owner) {
    if (!_listeners) return;
    for (const auto& listener : _listeners->list)
        if (listener->callback.owner() == owner) listener->remove();
    _listeners->sweep();
}

void SignalBase::disconnectAll() {
    if (!_listeners) return;
    for (const auto& listener : _listeners->list) listener->remove();
    _listeners->sweep();
}

int SignalBase::listenerCount() const {
    if (!_listeners) return 0;
    return int(std::ranges::count_if(_listeners->list, [](const auto& listener) { return listener->connected(); }));
}

void SignalBase::raise(void (*call)(const CallbackBase&, const void*), const void* context) const {
    if (!_listeners) return;
    const auto listeners = _listeners; // A listener may destroy the signal.
    const auto startedAt = removalCount;
    ++listeners->raiseDepth;
    // The count is fixed here, which leaves out listeners that are added during the raise.
    for (size_t index = 0, count = listeners->list.size(); index < count; ++index) {
        auto& listener = *listeners->list[index];
        // If the raise began at count 4, a listener stamped 4 is skipped and one stamped 5 is
        // still called. A once listener is skipped whatever its stamp, or an outer raise would
        // call it again after a nested one had.
        if (listener.removedAt != 0 && (listener.once || listener.removedAt <= startedAt)) continue;
        if (listener.once) listener.remove();
        runGuarded([&] { call(listener.callback, context); });
    }
    --listeners->raiseDepth;
    listeners->sweep();
}

} // namespace tidelark
