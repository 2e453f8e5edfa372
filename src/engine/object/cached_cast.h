// dynamic_cast with its answer kept for each most-derived class. The cast itself compares class names up the
// hierarchy, and code that looks at every component of many nodes, in every frame, spent much of its time there. The
// offset of a base in a whole object depends only on the object's class, as nothing here inherits a class twice.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace tidelark {

/// Recent answers of one kind of cast. A class that meets another in its slot is cast again.
class CastAnswers {
public:
    static constexpr std::ptrdiff_t none = PTRDIFF_MIN;

    /// What `cast` makes of `object`, a pointer into it or null, kept as an offset for the object's class. `kind`
    /// tells one cast from another.
    template <class From, class Cast>
    void* apply(const void* kind, From* object, Cast cast) {
        if (!object) return nullptr;
        // Casting through void finds the whole object, whose bytes the offset counts in.
        // NOLINTNEXTLINE(bugprone-casting-through-void)
        const auto* const whole = static_cast<const char*>(dynamic_cast<const void*>(object));
        const std::ptrdiff_t found = offset(kind, typeid(*object), [&] {
            const void* const result = cast(object);
            return result ? static_cast<const char*>(result) - whole : none;
        });
        return found == none ? nullptr : const_cast<char*>(whole + found);
    }

private:
    static constexpr int slotBits = 10;
    struct Entry {
        const void* kind = nullptr;
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = none;
    };
    std::array<Entry, std::size_t(1) << slotBits> _entries{};

    /// The offset kept for the pair, or else the one that `cast` gives, kept from now on.
    template <class Cast>
    std::ptrdiff_t offset(const void* kind, const std::type_info& type, Cast cast) {
        const std::uint64_t key = reinterpret_cast<std::uintptr_t>(kind) * 31 + reinterpret_cast<std::uintptr_t>(&type);
        Entry& entry = _entries[(key * 0x9E3779B97F4A7C15) >> (64 - slotBits)];
        if (entry.kind != kind || entry.type != &type) entry = {kind, &type, cast()};
        return entry.offset;
    }
};

/// Per thread, so that workers need no lock.
inline thread_local CastAnswers castAnswers;

template <class T, class From>
T* cachedCast(From* object) {
    static constexpr char kind = 0;
    return static_cast<T*>(castAnswers.apply(&kind, object, [](From* from) { return dynamic_cast<T*>(from); }));
}

} // namespace tidelark
