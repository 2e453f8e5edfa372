// The one implementation of ICache. CacheBuilder makes it.
#pragma once

#include "core/cache/batch_loader.h"
#include "core/cache/cache.h"
#include "engine/time/instant.h"
#include "platform/platform.h"

namespace tidelark {

/// Bounds the number of keys. When it is reached, the least recently used quarter goes.
struct EvictionPolicy {
    int maxEntries = 0;
};

constexpr EvictionPolicy LRU_POLICY(int maxEntries) {
    return {maxEntries};
}

template <class Key, class Value>
using ValueLoaderFxn = Callback<Promise<Value>(Key)>;

template <class Key, class Value>
class GenericCache final : public ICache<Key, Value> {
public:
    struct Settings {
        ValueLoaderFxn<Key, Value> valueLoader;
        Callback<Duration(Key, Value)> maxTimeToLiveFxn;
        std::optional<EvictionPolicy> evictionPolicy;
    };

    explicit GenericCache(Settings settings) : _settings(std::move(settings)) {}

    Task<Value> get(const Key& key) override {
        if (!_settings.valueLoader && !_data.contains(key)) return notFound(key, " and no loader was specified");
        const auto entry = touch(key);
        if (!entry->answer || (entry->expiry && *entry->expiry <= deviceNow())) return loadValue(key, entry);
        return *entry->answer;
    }

    void invalidate(const Key& key) override { _data.erase(key); }
    void set(const Key& key, Value value) override { touch(key)->answer = Promise<Value>::resolved(std::move(value)); }

private:
    struct CacheEntry {
        std::optional<Promise<Value>> answer;
        std::optional<Instant> expiry;
        /// The cache's count of accesses at the latest one to this key.
        std::int64_t lastAccess = 0;
    };

    static Instant deviceNow() { return Instant::fromUnixTicks(platform().clock.utcTicks()); }

    static Task<Value> notFound(const Key& key, const std::string& more = {}) {
        return Promise<Value>::rejected(KeyNotFound("Value not found for key " + cacheKeyText(key) + more));
    }

    Ref<CacheEntry> touch(const Key& key) {
        if (!_data.contains(key)) {
            processEviction();
            _data.emplace(key, makeRef<CacheEntry>());
        }
        const auto entry = _data.at(key);
        entry->lastAccess = ++_accessCount;
        return entry;
    }

    Task<Value> loadValue(const Key& key, const Ref<CacheEntry>& entry) {
        const Promise<Value> load;
        entry->answer = load;
        entry->expiry.reset();
        // Owned by the entry, so nothing is stored once the key has been invalidated or evicted.
        const auto store = [stored = entry.get(), key, timeToLive = _settings.maxTimeToLiveFxn](const Value& value) {
            stored->answer = isAbsent(value) ? notFound(key) : Promise<Value>::resolved(value);
            if (timeToLive) stored->expiry = deviceNow() + timeToLive(key, value);
        };
        // A failure is the callers' to handle, not this bookkeeping's to report.
        load.then(entry, store).catch_(noOwner, [] {}).done();
        try {
            load.follow(_settings.valueLoader(key));
        } catch (const std::exception&) {
            load.tryReject(Error::current());
        }
        return load;
    }

    static bool isAbsent(const Value& value) {
        if constexpr (std::derived_from<Value, RefBase>) return !value;
        else return false;
    }

    /// The oldest are found in one pass: looking for each in turn cost a frame on a list flung through thousands.
    void processEviction() {
        if (!_settings.evictionPolicy) return;
        const int maxEntries = _settings.evictionPolicy->maxEntries;
        if (std::ssize(_data) < maxEntries) return;
        const auto surplus =
            std::min(_data.size(), std::size_t(std::max(1, int(_data.size()) - maxEntries + maxEntries / 4)));
        std::vector<typename decltype(_data)::iterator> entries;
        entries.reserve(_data.size());
        for (auto entry = _data.begin(); entry != _data.end(); ++entry) entries.push_back(entry);
        const auto lastAccess = [](const auto& entry) { return entry->second->lastAccess; };
        std::ranges::nth_element(entries, entries.begin() + std::ptrdiff_t(surplus), {}, lastAccess);
        for (std::size_t index = 0; index < surplus; ++index) _data.erase(entries[index]);
    }

    Settings _settings;
    std::map<Key, Ref<CacheEntry>> _data;
    std::int64_t _accessCount = 0;
};

} // namespace tidelark
