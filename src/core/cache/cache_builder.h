// Assembles a cache; cache.h shows how. By default nothing loads, expires or is evicted. Keys need `<`.
#pragma once

#include "core/cache/generic_cache.h"

namespace tidelark {

// Collects a cache's settings through chained setters and turns them into a GenericCache. The
// cache itself knows only a value loader, so build() wraps a batch loader as one that loads a
// single key through a BatchLoader. A builder accepts one kind of loader, and the setters enforce
// this in whichever order they are called.
template <class Key, class Value>
class CacheBuilder {
public:
    CacheBuilder& setValueLoader(ValueLoaderFxn<Key, Value> valueLoader) {
        requireOnlyLoader(!_batchLoader);
        _settings.valueLoader = std::move(valueLoader);
        return *this;
    }

    /// A batch is sent `maxBatchDelay` seconds after its first key, or as soon as it has `maxBatchItems`.
    CacheBuilder& setBatchLoader(BatchLoaderFxn<Key, Value> batchLoader, float maxBatchDelay, int maxBatchItems) {
        // Only the other kind is refused: setting a batch loader a second time replaces the first.
        requireOnlyLoader(!_settings.valueLoader);
        _batchLoader = std::move(batchLoader);
        _maxBatchDelay = maxBatchDelay;
        _maxBatchItems = maxBatchItems;
        return *this;
    }

    CacheBuilder& setMaxTimeToLive(Duration duration) {
        // A fixed lifetime is stored as a function that ignores key and value, so the later of the
        // two lifetime setters wins.
        return setMaxTimeToLiveFxn({noOwner, [duration] { return duration; }});
    }

    CacheBuilder& setMaxTimeToLiveFxn(Callback<Duration(Key, Value)> maxTimeToLiveFxn) {
        _settings.maxTimeToLiveFxn = std::move(maxTimeToLiveFxn);
        return *this;
    }

    CacheBuilder& setEvictionPolicy(EvictionPolicy evictionPolicy) {
        _settings.evictionPolicy = evictionPolicy;
        return *this;
    }

    Ref<ICache<Key, Value>> build() const {
        // Works on a copy, so the wrapped loader does not end up in the builder's settings and
        // build() can be called again.
        auto settings = _settings;
        if (_batchLoader) {
            const auto batches = makeRef<BatchLoader<Key, Value>>(_batchLoader, _maxBatchDelay, _maxBatchItems);
            // The lambda's reference keeps the BatchLoader alive as long as the loader itself, and
            // each built cache gathers its own batches.
            settings.valueLoader = {noOwner, [batches](const Key& key) { return batches->load(key); }};
        }
        return makeRef<GenericCache<Key, Value>>(std::move(settings));
    }

private:
    static void requireOnlyLoader(bool isOnly) {
        if (!isOnly) throw InvalidOperation("ValueLoader and BatchLoader are mutually exclusive");
    }

    typename GenericCache<Key, Value>::Settings _settings;
    BatchLoaderFxn<Key, Value> _batchLoader;
    float _maxBatchDelay = 0;
    int _maxBatchItems = 0;
};

} // namespace tidelark
