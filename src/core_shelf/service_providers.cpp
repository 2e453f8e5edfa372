/*
 * Carries edits of the debugger's entries over to the services, and lets a container's listed
 * objects make themselves current.
 */
#include "core_shelf/service_providers.h"

namespace tidelark::Tarsel {

void ServicesDebugger::OnValidate() {
    for (const auto& entry : services) {
        if (entry->setToDefault) {
            // Emptied before the entry's own OnValidate, because the hook that ServiceProvider
            // installs fills an empty implementation with the default.
            entry->implementation = {};
            entry->setToDefault = false;
        }
        entry->OnValidate();
    }
}

void ServiceImplementationsContainer::RegisterServices() {
    for (const auto& service : services)
        if (auto* implementation = dynamic_cast<IServiceImplementation*>(service.get()))
            implementation->SetSelfAsImplementation();
}

void ServiceImplementationsContainer::OnValidate() {
    for (size_t index = services.size(); index-- > 0;)
        if (!dynamic_cast<IServiceImplementation*>(services[index].get())) services[index] = {};
}

} // namespace tidelark::Tarsel
