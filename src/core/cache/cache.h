// An in-memory cache of records that live on a server. Values load on demand, expire, and make room for newer ones.
//
//     _summaries = CacheBuilder<std::string, Ref<UserSummary>>()
//                      .setBatchLoader({this, &UserService::loadSummaries}, 0.2f, 8)
//                      .setMaxTimeToLive(Duration::fromMinutes(5))
//                      .setEvictionPolicy(LRU_POLICY(100))
//                      .build();
#pragma once

#include "engine/async/promise.h"

namespace tidelark {

template <class Key, class Value>
class ICache : public Object {
public:
    /// Callers share a load that is under way. A failed load is remembered until the key is invalidated or evicted.
    virtual Task<Value> get(const Key& key) = 0;
    /// A load under way still settles its promise, but its value is not kept.
    virtual void invalidate(const Key& key) = 0;
    /// The key's answer until a later load of it succeeds.
    virtual void set(const Key& key, Value value) = 0;
};

} // namespace tidelark
