// Gathers the keys that a cache must load, and loads each batch with one request: when it is full, or a short while
// after its first key.
#pragma once

#include "engine/async/waits.h"
#include "engine/object/containers.h"

#include <map>

namespace tidelark {

/// The key in an error message, as far as it can be printed.
template <class Key>
std::string cacheKeyText(const Key& key) {
    if constexpr (std::is_convertible_v<Key, std::string> || std::is_arithmetic_v<Key>) return fmt::to_string(key);
    else return readableTypeName(typeid(Key));
}

/// Given distinct keys, promises a value for each one that it could load.
template <class Key, class Value>
using BatchLoaderFxn = Callback<Promise<std::map<Key, Value>>(std::vector<Key>)>;

template <class Key, class Value>
class BatchLoader : public Object {
public:
    BatchLoader(BatchLoaderFxn<Key, Value> batchLoaderFxn, float maxBatchDelay, int maxBatchSize)
        : _batchLoaderFxn(std::move(batchLoaderFxn)), _maxBatchDelay(maxBatchDelay), _maxBatchSize(maxBatchSize) {}

    Task<Value> load(const Key& key) {
        if (!_pendingBatch) beginBatch();
        if (!contains(_pendingBatch->pendingKeys, key)) _pendingBatch->pendingKeys.push_back(key);
        const auto value = _pendingBatch->loadPromise.then(noOwner, [key](const Values& values) {
            if (const Value* found = findValue(values, key)) return Promise<Value>::resolved(*found);
            return Promise<Value>::rejected(KeyNotFound("Key not returned in batch for key " + cacheKeyText(key)));
        });
        if (std::ssize(_pendingBatch->pendingKeys) >= _maxBatchSize) runPendingBatch();
        return value;
    }

private:
    using Values = std::map<Key, Value>;

    struct Batch {
        std::vector<Key> pendingKeys;
        Promise<Values> loadPromise;
    };

    void beginBatch() {
        _pendingBatch = makeRef<Batch>();
        realDelay(_maxBatchDelay)
            .then(this,
                  [this, batch = _pendingBatch] {
                      if (_pendingBatch == batch) runPendingBatch();
                  })
            .done();
    }

    void runPendingBatch() {
        // Detached first: the answer may come at once, and its handlers may ask for more keys.
        const auto batch = std::exchange(_pendingBatch, nullptr);
        try {
            batch->loadPromise.follow(_batchLoaderFxn(batch->pendingKeys));
        } catch (const std::exception&) {
            batch->loadPromise.tryReject(Error::current());
        }
    }

    BatchLoaderFxn<Key, Value> _batchLoaderFxn;
    float _maxBatchDelay;
    int _maxBatchSize;
    Ref<Batch> _pendingBatch;
};

} // namespace tidelark
