// Keeps copies of a template for reuse. It neither shows nor hides them.
#pragma once

#include "engine/templates/instantiate.h"

namespace tidelark {

template <std::derived_from<Component> T>
class ObjectPooler {
public:
    explicit ObjectPooler(Handle<Node> templateToPool) : templateToPool(std::move(templateToPool)) {}

    /// The item that was returned last, which stays under its old parent, or else a new one under `parent`.
    Handle<T> getItem(const Handle<Node>& parent) {
        Handle<T> item;
        if (pooledObjects.empty()) {
            item = instantiate(templateToPool, parent)->template getComponent<T>();
        } else {
            item = pooledObjects.back();
            pooledObjects.pop_back();
        }
        if (item) item->node()->setAsLastSibling();
        return item;
    }

    void returnItem(Handle<T> item) { pooledObjects.push_back(std::move(item)); }

    void clearPoolAndDestroyItems() {
        for (const auto& item : std::exchange(pooledObjects, {}))
            if (item) item->node()->destroy();
    }

private:
    Handle<Node> templateToPool;
    std::vector<Handle<T>> pooledObjects;
};

} // namespace tidelark
