// Shows a short list with one row for each item, and keeps a few rows for the next time.
//
//     class RewardRowSet : public OptimizedSceneNodeDataSet<RewardRow, Ref<Reward>> {};
//     DESCRIBE(RewardRowSet, SceneNodeDataSet) {}
#pragma once

#include "engine/templates/instantiate.h"

#include <deque>

namespace tidelark {

template <class TData>
class IOptimizedSceneNode {
public:
    /// Before each `setData`, and before the row goes back to the pool.
    virtual void cleanup() = 0;
    virtual void setData(const TData& item) = 0;

protected:
    ~IOptimizedSceneNode() = default;
};

/// What templates know of every data set.
class SceneNodeDataSet : public Component {
public:
    static constexpr std::size_t MAX_ITEMS_IN_POOL = 8;

    Handle<Node> container;
    Handle<Node> template_;

    void onStart() override;

protected:
    virtual void onChildAdded(const Handle<Node>& child) {}
    virtual void onChildRemoved(const Handle<Node>& child) {}
};

/// `TRow` is a component with the operations of `IOptimizedSceneNode<TData>`.
template <class TRow, class TData>
class OptimizedSceneNodeDataSet : public SceneNodeDataSet {
public:
    /// Row k shows item k.
    std::vector<Handle<TRow>> visibleSceneNodes;
    std::vector<TData> data;

    void setData(std::vector<TData> items) {
        data = std::move(items);
        while (visibleSceneNodes.size() > data.size()) {
            returnToPool(visibleSceneNodes.back());
            visibleSceneNodes.pop_back();
        }
        for (std::size_t index = 0; index < data.size(); ++index) {
            if (index == visibleSceneNodes.size()) addRow();
            const Handle<TRow> row = visibleSceneNodes[index];
            row->cleanup();
            row->setData(TData(data[index]));
            row->node()->setAsLastSibling();
        }
    }

    void returnToPool(Handle<TRow> row) {
        onChildRemoved(row->node());
        if (!row) return;
        if (sceneNodePool.size() >= MAX_ITEMS_IN_POOL) return row->node()->destroy();
        row->cleanup();
        row->node()->hide();
        sceneNodePool.push_back(row);
    }

private:
    void addRow() {
        Handle<TRow> row;
        if (!sceneNodePool.empty()) {
            row = sceneNodePool.front();
            sceneNodePool.pop_front();
        }
        if (!row) row = instantiate(template_, container)->template getComponent<TRow>();
        row->node()->show();
        visibleSceneNodes.push_back(row);
        onChildAdded(row->node());
    }

    std::deque<Handle<TRow>> sceneNodePool;
};

} // namespace tidelark
