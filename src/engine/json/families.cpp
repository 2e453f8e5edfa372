/*
 * Finds the class that a tag in JSON stands for, using inherited discriminators and an index of
 * tags.
 */
#include "engine/json/families.h"

#include <unordered_map>

namespace tidelark {

std::string_view discriminatorOf(const Type& type) {
    return !type.discriminator.empty() || !type.base ? type.discriminator : discriminatorOf(*type.base);
}

std::string_view tagOf(const Type& type) {
    // "Store::OfferState" gives "OfferState". Without a colon, npos + 1 wraps to 0 and the whole
    // name is kept.
    return type.tag.empty() ? std::string_view(type.name).substr(type.name.rfind(':') + 1) : type.tag;
}

const Type* findFamilyMember(const Type& base, std::string_view tag) {
    // Built on the first call and not refreshed, so descriptions must have registered by then.
    // Different families may share a tag, hence the multimap.
    static const auto byTag = [] {
        std::unordered_multimap<std::string_view, const Type*> types;
        for (const Type* type : Type::all())
            if (!discriminatorOf(*type).empty()) types.emplace(tagOf(*type), type);
        return types;
    }();
    for (auto [candidate, end] = byTag.equal_range(tag); candidate != end; ++candidate)
        if (candidate->second->derivesFrom(base)) return candidate->second;
    return nullptr;
}

} // namespace tidelark
