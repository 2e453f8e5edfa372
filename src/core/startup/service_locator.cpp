#include "core/startup/service_locator.h"

#include "core/startup/startup_initializer_manager.h"
#include "engine/describe/describe.h"

namespace tidelark {

DESCRIBE(ServiceLocator, Component) {}

// The newest first: a service may use those registered before it until it is gone.
ServiceLocator::~ServiceLocator() {
    while (!services.empty()) services.pop_back();
}

void ServiceLocator::onCreate() {
    SceneObjectSingleton::onCreate();
    // It has nothing to prepare, but other managers name it as a dependency.
    StartupInitializerManager::instance()->addInitializer(this, &ServiceLocator::startupInitializer);
}

void ServiceLocator::add(const std::type_info& api, RefBase service) {
    if (find(api)) throw InvalidArgument(fmt::format("A {} is already registered", readableTypeName(api)));
    if (!service || !service.lifetime()->object)
        throw InvalidArgument(fmt::format("The {} must exist and derive from Object", readableTypeName(api)));
    services.emplace_back(api, std::move(service));
}

const RefBase* ServiceLocator::find(const std::type_info& api) const {
    for (const auto& [type, service] : services)
        if (type == api) return &service;
    return nullptr;
}

const RefBase& ServiceLocator::require(const std::type_info& api) const {
    if (const auto* service = find(api)) return *service;
    throw KeyNotFound(fmt::format("No {} is registered", readableTypeName(api)));
}

std::vector<Ref<Object>> ServiceLocator::getAllServices() const {
    std::vector<Ref<Object>> all;
    all.reserve(services.size());
    for (const auto& [type, service] : services) all.emplace_back(service.lifetime()->object);
    return all;
}

} // namespace tidelark
