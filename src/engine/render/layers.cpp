/*
 * Keeps one table of layer names for the whole process and turns layer masks to and from JSON.
 * `LayerName` objects fill the table, and the lookups and the mask reader search it. Masks may be
 * read by name or number but are written with numbers.
 */
#include "engine/render/layers.h"

#include "engine/json/codec.h"

#include <fmt/ranges.h>

#include <map>

namespace tidelark {

namespace {

// Made on first use, so a `LayerName` in another file can register before `main` whatever the
// order of initialisation.
std::map<std::string, int, std::less<>>& layersByName() {
    // Process-wide: filled as the program loads, the same for every game.
    static std::map<std::string, int, std::less<>> layers = {{"Default", DefaultLayer}, {"UI", InterfaceLayer}};
    return layers;
}

LayerMask readMask(const Json& json) {
    if (json == "all") return LayerMask::all();
    // The inner mask may take any form: `{except: ["UI"]}` clears bit 5 and gives 0xFFFFFFDF.
    if (json.isObject()) return ~readMask(json.at("except"));
    // A number outside 0 to 31 gives an empty mask, not an error.
    if (json.isNumber()) return LayerMask::only(json.asInt());
    if (json.isString()) {
        const auto layer = findLayer(json.asString());
        if (!layer) json.failExpected(fmt::format("a layer ({})", fmt::join(layerNames(), ", ")));
        return LayerMask::only(*layer);
    }
    LayerMask mask;
    for (const Json& layer : json.elements()) mask = mask | readMask(layer);
    return mask;
}

Json writeMask(const LayerMask& mask) {
    Json layers = Json::array();
    for (int layer = 0; layer < 32; ++layer)
        if (mask.contains(layer)) layers.append(layer);
    // Layers 0 and 5 become [0, 5], and an empty mask an empty list.
    return mask == LayerMask::all() ? "all" : layers;
}

} // namespace

DESCRIBE(LayerMask) {
    COPIED_WHOLE();
    JSON_READER(readMask);
    JSON_WRITER(writeMask);
}

LayerName::LayerName(int layer, std::string_view name) {
    // A name that is already there keeps its first number.
    layersByName().emplace(name, layer);
}

std::optional<int> findLayer(std::string_view name) {
    const auto found = layersByName().find(name);
    return found == layersByName().end() ? std::nullopt : std::optional(found->second);
}

int layerNamed(std::string_view name) {
    if (const auto layer = findLayer(name)) return *layer;
    throw KeyNotFound(fmt::format("No layer named '{}': there are {}", name, fmt::join(layerNames(), ", ")));
}

std::vector<std::string_view> layerNames() {
    // The views point at the table's own keys, in sorted order.
    std::vector<std::string_view> names;
    for (const auto& [name, layer] : layersByName()) names.push_back(name);
    return names;
}

LayerMask LayerMask::named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | only(layerNamed(name));
    return mask;
}

} // namespace tidelark
