// Carries an SDK's notices from its own threads to an object that lives on the main thread.
#pragma once

#include "engine/async/workers.h"

#include <map>

namespace tidelark {

/// Made on the main thread, then copied and used on any. A Handle could not be: its count is not atomic.
template <class T>
class MainThreadRelay {
public:
    explicit MainThreadRelay(const Handle<T>& target) {
        std::erase_if(targets(), [](const auto& entry) { return !entry.second; });
        targets().emplace(_id, target);
    }

    /// `work` takes a `T&` and captures values only. It is dropped when the target is gone by then.
    template <class F>
    void post(F work) const {
        _mainThread.post({noOwner, [id = _id, work = std::move(work)] {
                              const auto found = targets().find(id);
                              if (found != targets().end() && found->second) work(*found->second);
                          }});
    }

private:
    static std::map<int, Handle<T>>& targets() {
        static thread_local std::map<int, Handle<T>> byId;
        return byId;
    }

    static inline thread_local int _lastId = 0;
    int _id = ++_lastId;
    MainThread _mainThread = MainThread::current();
};

} // namespace tidelark
