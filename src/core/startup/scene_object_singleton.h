// The base of a manager of which one lives at a time. Describe a subclass as DESCRIBE(Manager, Component).
#pragma once

#include "engine/scene/scenes.h"

namespace tidelark {

template <class T>
class SceneObjectSingleton : public Component {
public:
    /// The latest one created; empty once any of them has been destroyed.
    static Handle<T> instance() { return theInstance; }
    static bool instanceValid() { return bool(theInstance); }
    static bool instanceInvalid() { return !theInstance; }

    /// An override calls this first.
    void onCreate() override {
        theInstance = static_cast<T*>(this);
        Scenes::keepAcrossLoads(node());
    }

    /// An override calls this last.
    void onDestroy() override { theInstance = {}; }

private:
    static inline thread_local Handle<T> theInstance;
};

} // namespace tidelark
