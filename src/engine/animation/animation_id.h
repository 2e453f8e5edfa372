// Names a parameter or a state of an animator, by its text or by the hash of it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tidelark {

/// FNV-1a.
constexpr int animationHash(std::string_view name) {
    std::uint32_t hash = 2'166'136'261;
    for (const char character : name) hash = (hash ^ std::uint8_t(character)) * 16'777'619;
    return int(hash);
}

struct AnimationId {
    constexpr AnimationId(int hash = 0) : hash(hash) {}
    constexpr AnimationId(std::string_view name) : hash(animationHash(name)) {}
    constexpr AnimationId(const char* name) : hash(animationHash(name)) {}
    AnimationId(const std::string& name) : hash(animationHash(name)) {}

    bool operator==(const AnimationId&) const = default;

    int hash;
};

} // namespace tidelark
