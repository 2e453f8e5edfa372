/*
 * Keeps shader values and keywords under interned names. Making a property looks its text up in
 * one shared set, after which comparing two of them compares pointers. A block is a flat list
 * searched from the front, and setting replaces in place, so a name has at most one entry. The
 * typed getters all rest on the same search, and the globals are one block and one keyword set for
 * each thread.
 */
#include "engine/render/property_block.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace tidelark {

ShaderProperty::ShaderProperty(std::string_view name) {
    // Process-wide, under the lock: a name's number is the same in every game.
    static std::mutex mutex;
    // A set's elements stay put as others are added, so the pointers held by properties remain
    // valid. `std::less<>` lets a view be looked up without building a string.
    static std::set<std::string, std::less<>> names;
    const std::scoped_lock lock(mutex);
    const auto known = names.find(name);
    _name = known != names.end() ? &*known : &*names.emplace(name).first;
}

// The pointer leads into the block's own list, so adding or removing a value can leave it
// dangling.
const ShaderValue* PropertyBlock::find(ShaderProperty property) const {
    for (const auto& [key, value] : _values)
        if (key == property) return &value;
    return nullptr;
}

void PropertyBlock::set(ShaderProperty property, ShaderValue value) {
    for (auto& [key, stored] : _values) {
        if (key != property) continue;
        stored = std::move(value);
        return;
    }
    _values.emplace_back(property, std::move(value));
}

void PropertyBlock::setVectorArray(ShaderProperty property, std::span<const Vector4> values) {
    set(property, std::vector(values.begin(), values.end()));
}

std::optional<Vector4> PropertyBlock::getVector(ShaderProperty property) const {
    // `get_if` gives null for a null pointer, so an absent name and a value of another type both
    // end as no value.
    const auto* vector = std::get_if<Vector4>(find(property));
    return vector ? std::optional(*vector) : std::nullopt;
}

std::optional<float> PropertyBlock::getFloat(ShaderProperty property) const {
    const auto vector = getVector(property);
    return vector ? std::optional(vector->x) : std::nullopt;
}

std::optional<Color> PropertyBlock::getColor(ShaderProperty property) const {
    const auto vector = getVector(property);
    return vector ? std::optional(Color::fromVector(*vector)) : std::nullopt;
}

Ref<Texture> PropertyBlock::getTexture(ShaderProperty property) const {
    const auto* texture = std::get_if<Ref<Texture>>(find(property));
    return texture ? *texture : Ref<Texture>();
}

std::span<const Vector4> PropertyBlock::getVectorArray(ShaderProperty property) const {
    const auto* values = std::get_if<std::vector<Vector4>>(find(property));
    return values ? std::span(*values) : std::span<const Vector4>();
}

void PropertyBlock::remove(ShaderProperty property) {
    std::erase_if(_values, [&](const auto& entry) { return entry.first == property; });
}

void KeywordSet::set(ShaderProperty keyword, bool enabled) {
    // Erasing first keeps a keyword from being listed twice when it is enabled again.
    std::erase(_keywords, keyword);
    if (enabled) _keywords.push_back(keyword);
}

bool KeywordSet::contains(ShaderProperty keyword) const {
    return std::ranges::find(_keywords, keyword) != _keywords.end();
}

PropertyBlock& ShaderGlobals::properties() {
    static thread_local PropertyBlock block;
    return block;
}

KeywordSet& ShaderGlobals::keywords() {
    static thread_local KeywordSet set;
    return set;
}

} // namespace tidelark
