/*
 * Keeps one table of classes and enumerations for the whole process and answers questions about
 * them. Type::of makes an entry on first request, so a reference can be taken before the
 * description has filled it in; find and all skip entries that are still Opaque. Fields, methods
 * and casts follow the chain of bases, and fields() stores its flattened result in the Type
 * itself.
 */
#include "engine/describe/type.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace tidelark {
namespace {

// Filled while statics are initialised, but read, and completed lazily, from workers too.
struct Registry {
    // Recursive because fields() calls itself for the base while it holds the lock.
    std::recursive_mutex mutex;
    // Entries of this map stay put when it grows, so pointers to a Type and views of its name
    // remain valid.
    std::unordered_map<std::type_index, Type> types;
    std::unordered_map<const std::type_info*, Type*> byAddress; // Spares hashing the mangled name.
    std::unordered_map<std::string_view, const Type*> byName;
};

Registry& registry() {
    // Process-wide: filled as the program loads, the same for every game.
    static auto& registry = *new Registry;
    return registry;
}

} // namespace

Type& Type::of(const std::type_info& info) {
    auto& all = registry();
    const std::scoped_lock lock(all.mutex);
    // One type may have several type_info objects, for instance across shared libraries. Each
    // address gets its own entry here, and the lookup in types leads equal ones to the same Type.
    auto& known = all.byAddress[&info];
    if (known) return *known;

    known = &all.types[info];
    if (!known->info) {
        known->info = &info;
        known->name = readableTypeName(info);
        all.byName[known->name] = known;
    }
    return *known;
}

const Type* Type::find(std::string_view name) {
    const std::scoped_lock lock(registry().mutex);
    const auto found = registry().byName.find(name);
    return found != registry().byName.end() && found->second->kind != TypeKind::Opaque ? found->second : nullptr;
}

std::vector<const Type*> Type::all() {
    const std::scoped_lock lock(registry().mutex);
    std::vector<const Type*> described;
    for (const auto& [index, type] : registry().types)
        if (type.kind != TypeKind::Opaque) described.push_back(&type);
    // The hash table's order is arbitrary; sorting by name makes the result repeatable.
    std::ranges::sort(described, {}, &Type::name);
    return described;
}

Instance Type::instanceOf(Object& object) {
    // The cast to void* gives the start of the most derived object, which is where the offsets of
    // the class named by typeid count from.
    return {&of(typeid(object)), dynamic_cast<void*>(&object)};
}

const Enumerator* Type::findEnumerator(std::string_view enumeratorName) const {
    const auto found = std::ranges::find(enumerators, enumeratorName, &Enumerator::name);
    return found == enumerators.end() ? nullptr : &*found;
}

const Enumerator* Type::findEnumerator(int64_t value) const {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? nullptr : &*found;
}

static_assert(std::endian::native == std::endian::little);

// The size must be 1 to 8. The value lands in the low bytes and is shifted up and back to spread
// its sign: the int8 byte 0xFF is read as 255, shifted by 56 bits each way, and becomes -1.
// Unsigned, it stays 255.
int64_t Type::readInteger(const void* value) const {
    uint64_t bits = 0;
    std::memcpy(&bits, value, size);
    const auto unused = 64 - 8 * size;
    return isSigned ? int64_t(bits << unused) >> unused : int64_t(bits);
}

// Keeps the low bytes only: 300 written to a uint8 leaves 44.
void Type::writeInteger(void* value, int64_t number) const {
    std::memcpy(value, &number, size);
}

std::span<const Field> Type::fields() const {
    if (!base) return ownFields;
    // The flag is set after the list is complete, so a reader that sees it true may use _allFields
    // without the lock.
    const std::atomic_ref flattened(_flattened);
    if (flattened.load(std::memory_order_acquire)) return _allFields;

    const std::scoped_lock lock(registry().mutex);
    // Another thread may have built the list while this one waited for the lock.
    if (!flattened.load(std::memory_order_relaxed)) {
        for (Field field : base->fields()) {
            // A field at offset 8 of a base that starts at 16 ends up at 24.
            field.offset += baseOffset;
            _allFields.push_back(field);
        }
        _allFields.insert(_allFields.end(), ownFields.begin(), ownFields.end());
        flattened.store(true, std::memory_order_release);
    }
    return _allFields;
}

const Field* Type::findField(std::string_view fieldName) const {
    const Field* found = nullptr; // The last match: a class's field hides its base's.
    for (const auto& field : fields())
        if (field.name == fieldName || (!field.alias.empty() && field.alias == fieldName)) found = &field;
    return found;
}

std::vector<const Method*> Type::findMethods(std::string_view methodName) const {
    std::vector<const Method*> found;
    for (const Type* type = this; type; type = type->base)
        for (const auto& method : type->ownMethods)
            if (method.name == methodName) found.push_back(&method);
    return found;
}

bool Type::derivesFrom(const Type& ancestor) const {
    return this == &ancestor || (base && base->derivesFrom(ancestor));
}

void* Type::upcast(void* instance, const Type& ancestor) const {
    if (this == &ancestor) return instance;
    return base ? base->upcast(static_cast<char*>(instance) + baseOffset, ancestor) : nullptr;
}

std::string Type::displayName() const {
    switch (kind) {
    case TypeKind::Optional: return "optional " + element->displayName();
    case TypeKind::List: return "list of " + element->displayName();
    case TypeKind::Set: return "set of " + element->displayName();
    case TypeKind::Map: return fmt::format("map from {} to {}", key->displayName(), element->displayName());
    case TypeKind::Ref: return fmt::format("Ref<{}>", element->displayName());
    case TypeKind::Handle: return fmt::format("Handle<{}>", element->displayName());
    case TypeKind::Event: return fmt::format("Event<{}>", element ? element->displayName() : "");
    default: return name;
    }
}

} // namespace tidelark
