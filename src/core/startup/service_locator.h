// Owns the services and files each under its API. Everyone else holds a Handle, so services may refer to each other
// freely, and all of them go with the locator at a soft restart.
//
//     locator.register_<FishServiceApi>(makeRef<FishService>(...));
//     getService<FishServiceApi>()->reHook();
#pragma once

#include "core/startup/scene_object_singleton.h"

#include <typeindex>

namespace tidelark {

class ServiceLocator : public SceneObjectSingleton<ServiceLocator> {
public:
    /// For a service that has something to release at a soft restart.
    struct IDestroy {
        virtual ~IDestroy() = default;
        virtual void destroy() = 0;
    };

    ~ServiceLocator() override;
    void onCreate() override;

    /// Throws when `Api` is already filed.
    template <class Api>
    Handle<Api> register_(const std::type_identity_t<Ref<Api>>& service) {
        add(typeid(Api), service);
        return service;
    }

    /// By exact type. Throws KeyNotFound.
    template <class Api>
    Handle<Api> getService() const {
        const RefBase& service = require(typeid(Api));
        return {static_cast<Api*>(service.address()), service.lifetime()};
    }

    template <class Api>
    bool hasService() const {
        return find(typeid(Api)) != nullptr;
    }

    /// Empty before registration and after tear-down.
    template <class Api>
    static Handle<Api> safeGetService() {
        return instanceValid() && instance()->hasService<Api>() ? instance()->getService<Api>() : nullptr;
    }

    /// In the order of registration.
    std::vector<Ref<Object>> getAllServices() const;

private:
    void add(const std::type_info& api, RefBase service);
    const RefBase* find(const std::type_info& api) const;
    const RefBase& require(const std::type_info& api) const;
    void startupInitializer() {}

    std::vector<std::pair<std::type_index, RefBase>> services;
};

template <class Api>
Handle<Api> getService() {
    return ServiceLocator::instance()->getService<Api>();
}

template <class Api>
Handle<Api> safeGetService() {
    return ServiceLocator::safeGetService<Api>();
}

} // namespace tidelark
