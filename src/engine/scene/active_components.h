// The enabled components of one class, for a FrameSystem that steps them in a phase of its own.
#pragma once

#include "engine/async/error_reporting.h"
#include "engine/object/object.h"

#include <algorithm>
#include <vector>

namespace tidelark {

template <class T>
class ActiveComponents {
public:
    /// Call it from onEnable. A component leaves by being disabled or destroyed.
    void add(const Handle<T>& component) {
        if (std::ranges::find(_components, component.lifetime(), &Handle<T>::lifetime) == _components.end())
            _components.push_back(component);
    }

    /// In the order they were added, including those added meanwhile. What `action` throws is reported.
    template <class F>
    void forEach(F action) {
        std::erase_if(_components, [](const Handle<T>& component) { return !isActive(component); });
        for (std::size_t i = 0; i < _components.size(); ++i) {
            if (!isActive(_components[i])) continue;
            const Ref<T> component = _components[i].retain();
            runGuarded([&] { std::invoke(action, *component); });
        }
    }

    void clear() { _components.clear(); }

private:
    static bool isActive(const Handle<T>& component) { return component && component->isActiveAndEnabled(); }

    std::vector<Handle<T>> _components;
};

} // namespace tidelark
