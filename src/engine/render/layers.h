// Render layers: a node is on one of 32, and a camera sees those in its mask. Templates write them by name.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace tidelark {

/// Define it at namespace scope to give a layer its name. The engine has "Default" (0) and "UI" (5).
struct LayerName {
    LayerName(int layer, std::string_view name);
};

inline constexpr int DefaultLayer = 0;
inline constexpr int InterfaceLayer = 5;

std::optional<int> findLayer(std::string_view name);
/// Throws `KeyNotFound`, listing the names there are.
int layerNamed(std::string_view name);
std::vector<std::string_view> layerNames();

/// Written as "all", as a list of layers, or as `{except: [...]}`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask all() { return {~0u}; }
    static constexpr LayerMask only(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0}; }
    static LayerMask named(std::initializer_list<std::string_view> names);

    constexpr bool contains(int layer) const { return (bits & only(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

} // namespace tidelark
