// How a component says what it needs of the game's services and managers: a `Needs<T>` member, named in its
// DESCRIBE with NEEDS, which the screen framework hands over when it loads the component's scene, before set-up.
//
//     Needs<FishServiceApi> fishService;                 // in the class
//     NEEDS(fishService);                                 // in its DESCRIBE
//     co_await fishService->upgradeLure(...);             // throws NullReference while there is none
//     if (const auto game = fishingGameManager.get())     // empty while there is none
//
// T is a service, filed in the ServiceLocator under T, or a manager with a static `instance()`. A component made
// later than its scene, as a list row is, or one that nobody handed it to, finds it on first use; so does one whose
// service was destroyed meanwhile, as at a soft restart. A test hands over its stand-in with `provide`.
#pragma once

#include "core/startup/service_locator.h"

namespace tidelark {

class Node;
struct Type;

template <class T>
class Needs {
public:
    /// Empty while there is none.
    Handle<T> get() const {
        if (!_given) _given = find();
        return _given;
    }
    T* operator->() const { return get().operator->(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return bool(get()); }

    /// What the framework hands over, or a test's stand-in. The first given stays as long as it lives.
    void provide(Handle<T> given) { _given = std::move(given); }
    /// For NEEDS: takes what there is now, unless something was given already.
    static void handOver(void* member) { static_cast<Needs*>(member)->get(); }

private:
    static Handle<T> find() {
        // Else a manager declared but not defined here would be looked for among the services.
        static_assert(sizeof(T) > 0, "Include the header of what is needed where it is handed over");
        if constexpr (requires { T::instance(); }) {
            if constexpr (std::is_same_v<decltype(T::instance()), Handle<T>>) return T::instance();
            else return as<T>(T::instance());
        } else {
            return ServiceLocator::safeGetService<T>();
        }
    }

    mutable Handle<T> _given;
};

/// Hands over what every component under `root` names in NEEDS, its own and its bases'.
void handOverNeeds(const Node& root);
/// The same for one object.
void handOverNeeds(Object& object);

namespace detail {
void addNeed(Type& type, size_t offset, void (*handOver)(void* member));
}

} // namespace tidelark

#define NEEDS(...) TIDELARK_FOR_EACH(TIDELARK_NEED, __VA_ARGS__)
#define TIDELARK_NEED(member)                                                                                          \
    ::tidelark::detail::addNeed(type, __builtin_offsetof(Described, member),                                           \
                                &std::remove_cvref_t<decltype(Described::member)>::handOver)
