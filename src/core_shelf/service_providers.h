// A static, type-keyed choice of one implementation per service interface, apart from the game's ServiceLocator:
//
//     using Sounds = ServiceProvider<ISounds, QuietSounds>;
//     Sounds::Implementation()->play("splash");
#pragma once

#include "core_shelf/authoring_editor.h"
#include "core_shelf/engine_thread_dispatcher.h"
#include "core_shelf/singletons.h"
#include "engine/object/containers.h"

namespace tidelark::Tarsel {

class IServiceImplementation {
public:
    virtual ~IServiceImplementation() = default;
    /// Makes this the current implementation of its service.
    virtual void SetSelfAsImplementation() = 0;
    /// `previousImplementation` is null for the first.
    virtual void OnSetAsImplementation(Object* previousImplementation) = 0;
    virtual void OnRemovedAsImplementation() = 0;
};

/// Stands in the debugger for an implementation that is no engine object.
class ServiceImplementationNonDebuggable : public Asset {
public:
    std::string TypeName;
};

struct ServiceWrapper {
    std::string name;
    Ref<Object> implementation;
    Ref<Object> defaultImplementation;
    bool setToDefault = false;
    std::function<void()> OnValidate = [] {};

    /// An engine object as it is, anything else as its type's name.
    template <class S>
    static Ref<Object> ToDebuggable(const Ref<S>& value) {
        if (!value) return {};
        if (auto* object = dynamic_cast<Object*>(value.get())) return object;
        const auto standIn = makeRef<ServiceImplementationNonDebuggable>();
        standIn->TypeName = readableTypeName(typeid(*value));
        return standIn;
    }
};

/// Lists every service with its current and default implementation, in the authoring editor.
class ServicesDebugger final : public SingletonSceneObject<ServicesDebugger> {
public:
    void AddService(const std::shared_ptr<ServiceWrapper>& serviceWrapper) { services.push_back(serviceWrapper); }
    /// After an edit: an entry switched to its default loses its implementation first.
    void OnValidate();

    std::vector<std::shared_ptr<ServiceWrapper>> services;
};

template <class ServiceT>
class ServiceImplementationHolder {
public:
    static Ref<ServiceT> Implementation() {
        firstUse();
        return implementation;
    }

    /// An absent value, or the current one, changes nothing.
    static void SetImplementation(const Ref<ServiceT>& value) {
        firstUse();
        if (!value || value == implementation) return;
        const Ref<ServiceT> previous = std::exchange(implementation, value);
        if (serviceDebugWrapper) serviceDebugWrapper->implementation = ServiceWrapper::ToDebuggable(value);
        if (auto* removed = dynamic_cast<IServiceImplementation*>(previous.get())) removed->OnRemovedAsImplementation();
        if (auto* added = dynamic_cast<IServiceImplementation*>(value.get()))
            added->OnSetAsImplementation(dynamic_cast<Object*>(previous.get()));
    }

    /// Only in the authoring editor.
    static const std::shared_ptr<ServiceWrapper>& DebugWrapper() {
        firstUse();
        return serviceDebugWrapper;
    }

private:
    static void firstUse() {
        [[maybe_unused]] static thread_local const bool done = [] {
            if (!AuthoringEditor::running || !EngineThreadDispatcher::IsMainThreadKnown()) return true;
            const std::string fullName = readableTypeName(typeid(ServiceT));
            const auto wrapper = std::make_shared<ServiceWrapper>();
            wrapper->name = fullName.substr(fullName.rfind("::") == std::string::npos ? 0 : fullName.rfind("::") + 2);
            wrapper->OnValidate = [entry = wrapper.get()] {
                if (auto* edited = dynamic_cast<ServiceT*>(entry->implementation.get()))
                    SetImplementation(Ref<ServiceT>(edited, entry->implementation.lifetime()));
                entry->implementation = ServiceWrapper::ToDebuggable(implementation);
                if (!dynamic_cast<ServiceT*>(entry->defaultImplementation.get())) entry->defaultImplementation = {};
            };
            serviceDebugWrapper = wrapper;
            if (auto* debugger = ServicesDebugger::Instance()) debugger->AddService(wrapper);
            return true;
        }();
    }

    static inline thread_local Ref<ServiceT> implementation;
    static inline thread_local std::shared_ptr<ServiceWrapper> serviceDebugWrapper;
};

/// Makes a DefaultImplT, a data asset that implements ServiceT, when the service is first used, unless another
/// provider of ServiceT came first.
template <class ServiceT, class DefaultImplT>
class ServiceProvider {
public:
    static Ref<ServiceT> Implementation() {
        firstUse();
        return ServiceImplementationHolder<ServiceT>::Implementation();
    }
    /// An absent value goes back to the default.
    static void SetImplementation(const Ref<ServiceT>& value) {
        firstUse();
        ServiceImplementationHolder<ServiceT>::SetImplementation(value ? value
                                                                       : Ref<ServiceT>(DefaultImplementation()));
    }
    static Ref<DefaultImplT> DefaultImplementation() {
        firstUse();
        return defaultImplementation;
    }
    static void ResetImplementation() { SetImplementation({}); }

private:
    static void firstUse() {
        [[maybe_unused]] static thread_local const bool done = [] {
            using Holder = ServiceImplementationHolder<ServiceT>;
            if (Holder::Implementation()) {
                logWarning("ServiceProvider - Duplicate initialization of the service {}!",
                           readableTypeName(typeid(ServiceT)));
                return true;
            }
            defaultImplementation = makeRef<DefaultImplT>();
            Holder::SetImplementation(defaultImplementation);
            if (const auto& wrapper = Holder::DebugWrapper()) {
                wrapper->defaultImplementation = ServiceWrapper::ToDebuggable(Ref<ServiceT>(defaultImplementation));
                wrapper->OnValidate = [entry = wrapper.get(), previous = std::move(wrapper->OnValidate)] {
                    const Ref<ServiceT> fallback = defaultImplementation;
                    entry->defaultImplementation = ServiceWrapper::ToDebuggable(fallback);
                    if (!entry->implementation) entry->implementation = ServiceWrapper::ToDebuggable(fallback);
                    previous();
                };
            }
            return true;
        }();
    }

    static inline thread_local Ref<DefaultImplT> defaultImplementation;
};

class IServicesRegisterer {
public:
    virtual ~IServicesRegisterer() = default;
    virtual void RegisterServices() = 0;
};

struct ServiceImplementationsContainer : IServicesRegisterer {
    std::vector<Ref<Object>> services;

    /// Asks each listed implementation, in order, to make itself current; anything else is skipped.
    void RegisterServices() override;
    /// After an edit: what is no implementation is emptied.
    void OnValidate();
};

class ServicesRegistererDataAsset : public Asset, public IServicesRegisterer {
public:
    ServiceImplementationsContainer services;
    void RegisterServices() override { services.RegisterServices(); }
    void OnValidate() { services.OnValidate(); }
};

class ServicesRegistererSceneObject : public Component, public IServicesRegisterer {
public:
    bool registerOnStart = false;
    ServiceImplementationsContainer services;

    void RegisterServices() override { services.RegisterServices(); }
    void OnValidate() { services.OnValidate(); }
    void onStart() override {
        if (registerOnStart) RegisterServices();
    }
};

/// A map that is stored through two lists, which `OnBeforeSerialize` fills and `OnAfterDeserialize` reads.
template <class TKey, class TValue>
class SerializableDictionary : public OrderedMap<TKey, TValue> {
public:
    std::vector<TKey> keys;
    std::vector<TValue> values;

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) keys.push_back(key), values.push_back(value);
    }

    /// Pairs without a value, and repeated keys after the first, are dropped with a warning.
    void OnAfterDeserialize() {
        this->clear();
        const size_t paired = std::min(keys.size(), values.size());
        for (size_t index = 0; index < paired; ++index) this->try_emplace(keys[index], values[index]);
        if (this->size() != keys.size())
            logWarning("A stored dictionary of {} keys and {} values was read as {} entries", keys.size(),
                       values.size(), this->size());
    }
};

} // namespace tidelark::Tarsel
